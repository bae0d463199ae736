#!/usr/bin/env python3
"""Groups a target's sources into jumbo translation units (see cmake/ZefJumbo.cmake).

Sources of one folder share a batch only when neither defines a file-local name (a name of an
unnamed namespace, a static declaration at namespace scope, a macro) that the other defines, uses
or finds in a header it includes, since one translation unit cannot hold them both. The scan is lexical: a clash it misses shows as a compile error
that names both files; running CMake again after renaming one of them rebatches them.

Usage: jumbo_batches.py ROOT OUTPUT_FOLDER BATCH_SIZE SOURCE_LIST_FILE
Writes OUTPUT_FOLDER/<folder>_<n>.cpp (only when its text changes) and prints two lines:
the batch files and the sources they include, each ";"-separated.
"""
import os
import re
import sys

COMMENT_OR_TEXT = re.compile(
    r'//[^\n]*|/\*.*?\*/|R"(?P<d>[^(]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
    re.S)
TYPE_NAME = re.compile(r'^(?:template\s*<.*>\s*)?(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(\w+)', re.S)
ALIAS = re.compile(r'^using\s+(\w+)\s*=')
IDENTIFIER = re.compile(r'[A-Za-z_]\w*')
KEYWORDS = {'static_assert', 'operator', 'const', 'constexpr', 'static', 'inline', 'return'}


def blank(match):
    text = match.group(0)
    return '""' if text.startswith(('"', 'R"')) else ("' '" if text.startswith("'") else ' ')


def declared_name(statement):
    statement = ' '.join(statement.split())
    if not statement or statement.startswith(('#', 'friend ')):
        return None
    found = TYPE_NAME.match(statement) or ALIAS.match(statement)
    if found:
        return found.group(1)
    if statement.startswith('using '):
        return None  # names declared elsewhere, one entity however often
    cut = len(statement)
    for mark in '(=[':
        at = statement.find(mark)
        if at != -1:
            cut = min(cut, at)
    names = IDENTIFIER.findall(statement[:cut])
    if not names:
        return None
    name = names[-1]
    if name in KEYWORDS or (re.fullmatch(r'[A-Z0-9_]+', name) and statement[cut:cut + 1] == '('):
        return None
    return name


HEADER_NAMES = {}


def header_names(path):
    """Every name a project header mentions: a source that includes it declares them too."""
    if path not in HEADER_NAMES:
        text = open(path, encoding='utf-8', errors='replace').read()
        HEADER_NAMES[path] = set(IDENTIFIER.findall(COMMENT_OR_TEXT.sub(blank, text)))
    return HEADER_NAMES[path]


def included_headers(path, text, root):
    for name in re.findall(r'^\s*#\s*include\s*"([^"]+)"', text, re.M):
        for folder in (os.path.dirname(path), os.path.join(root, 'src'), os.path.join(root, 'tests')):
            candidate = os.path.join(folder, name)
            if os.path.isfile(candidate):
                yield candidate
                break


def scan(path, root):
    """The file-local names a source defines, and every name it uses or its own headers declare."""
    text = open(path, encoding='utf-8', errors='replace').read()
    names = set(re.findall(r'^\s*#\s*define\s+(\w+)', text, re.M))
    code = COMMENT_OR_TEXT.sub(blank, text)
    code = re.sub(r'^\s*#[^\n]*(?:\\\n[^\n]*)*', ' ', code, flags=re.M)
    used = set(IDENTIFIER.findall(code))
    for header in included_headers(path, text, root):
        used |= header_names(header)
    scopes = []  # 'anon', 'named' or 'other' for each open brace
    statement = ''
    for char in code:
        at_namespace_scope = all(scope in ('anon', 'named') for scope in scopes)
        if char == '{':
            head = ' '.join(statement.split())
            if at_namespace_scope and re.fullmatch(r'(?:inline\s+)?namespace', head):
                scopes.append('anon')
            elif at_namespace_scope and (re.fullmatch(r'(?:inline\s+)?namespace\s+[\w:]+', head)
                                         or head.startswith('extern')):
                scopes.append('named')
            else:
                if at_namespace_scope and (('anon' in scopes) or head.startswith('static ')):
                    name = declared_name(head)
                    if name:
                        names.add(name)
                scopes.append('other')
            statement = ''
        elif char == '}':
            if scopes:
                scopes.pop()
            statement = ''
        elif char == ';':
            if at_namespace_scope and (('anon' in scopes) or statement.lstrip().startswith('static ')):
                name = declared_name(statement)
                if name:
                    names.add(name)
            statement = ''
        elif at_namespace_scope:
            statement += char
    return names, used


def main():
    root, output, size, list_file = sys.argv[1:5]
    size = int(size)
    sources = [line.strip() for line in open(list_file) if line.strip()]
    by_folder = {}
    for source in sorted(sources):
        by_folder.setdefault(os.path.dirname(source), []).append(source)
    os.makedirs(output, exist_ok=True)
    batch_files, included = [], []
    for folder, members in sorted(by_folder.items()):
        if len(members) < 2:
            continue
        # a source joins a batch when neither defines a file-local name that the other defines
        # or uses, or that a header the other includes declares (a local type of one would stand
        # in for a declaration the other means)
        batches = []  # [sources, local names, used names]
        for source in members:
            names, used = scan(os.path.join(root, source), root)
            for batch in batches:
                if len(batch[0]) < size and not (batch[1] & (names | used)) and not (names & batch[2]):
                    batch[0].append(source)
                    batch[1] |= names
                    batch[2] |= used
                    break
            else:
                batches.append([[source], set(names), set(used)])
        key = re.sub(r'\W', '_', folder)
        for index, (batch, _, _) in enumerate(batches):
            path = os.path.join(output, f'{key}_{index}.cpp')
            content = ''.join(f'#include "{source}"\n' for source in batch)
            if not os.path.exists(path) or open(path).read() != content:
                with open(path, 'w') as file:
                    file.write(content)
            batch_files.append(path)
            included.extend(batch)
    for stale in set(os.listdir(output)) - {os.path.basename(path) for path in batch_files}:
        os.remove(os.path.join(output, stale))
    print(';'.join(batch_files))
    print(';'.join(included))


if __name__ == '__main__':
    main()
