#!/usr/bin/env python3
"""Redraws grid layout files (.ogl) on the report's raster: 44 columns of 15 px and rows of 17 px.

The report copies a data sheet's rows cell by cell onto its own columns, so a sheet drawn with
its own column widths or row heights would print out of place. Each column of the layout becomes
the run of raster columns its width covers, each row the rows its height covers (at least one);
a cell that then spans more than one raster cell becomes a covered range, and covered ranges,
breaks and hidden rows move with their rows and columns. Values, styles and comments are kept.

Usage: scripts/fit-layout-to-report-raster.py data/rpt/Some.ogl [...]   (files are rewritten)
"""
import re
import sys

COLUMNS = 44
COLUMN_PX = 15
ROW_PX = 17
FIELD = re.compile(r'(?:[\w-]+=(?:"(?:[^"\\]|\\.)*"|\S+))|\S+')


def fields(line):
    return FIELD.findall(line)


def attributes(parts):
    return dict(p.split('=', 1) for p in parts if '=' in p)


def column_spans(sizes, unit, limit):
    """1-based (first, last) raster columns of each width, from the cumulative edges; a layout
    wider than the raster is narrowed to it."""
    total = sum(sizes)
    scale = min(1.0, limit * unit / total) if total else 1.0
    result, edge = [], 0.0
    for size in sizes:
        first = round(edge * scale / unit) + 1
        edge += size
        last = max(first, round(edge * scale / unit))
        result.append((first, last))
    return result


def convert(text):
    lines = text.splitlines()
    if not lines or lines[0] != 'ZEF grid layout 1':
        raise SystemExit('not a grid layout file')
    grid = attributes(fields(next(l for l in lines if l.startswith('grid '))))
    rows, cols = int(grid['rows']), int(grid['cols'])
    row_height = [float(grid.get('default-row-height', 20))] * (rows + 1)
    col_width = [float(grid.get('default-col-width', 64))] * (cols + 1)
    hidden_rows, hidden_cols = set(), set()
    for line in lines:
        parts = fields(line)
        if parts and parts[0] in ('row', 'col'):
            index, attrs = int(parts[1]), attributes(parts[2:])
            target, hidden = (row_height, hidden_rows) if parts[0] == 'row' else (col_width, hidden_cols)
            if 'height' in attrs or 'width' in attrs:
                target[index] = float(attrs.get('height', attrs.get('width')))
            if attrs.get('hidden') == '1':
                hidden.add(index)
    # each row on its own count, so that rows a little taller than the raster's stay one row
    row_span, last = [(0, 0)], 0
    for height in row_height[1:]:
        row_span.append((last + 1, last + max(1, round(height / ROW_PX))))
        last = row_span[-1][1]
    col_span = [(0, 0)] + column_spans(col_width[1:], COLUMN_PX, COLUMNS)

    head, body, covers, cells, covered = [], [], [], [], set()
    for line in lines[1:]:
        parts = fields(line)
        if not parts or line.startswith('#'):
            head.append(line)
        elif parts[0] == 'grid':
            out = [f'rows={row_span[-1][1] if rows else 0}', f'cols={col_span[-1][1] if cols else 0}',
                   f'default-row-height={ROW_PX}', f'default-col-width={COLUMN_PX}']
            out += [p for p in parts[1:] if p.split('=')[0] not in
                    ('rows', 'cols', 'default-row-height', 'default-col-width')]
            head.append('grid ' + ' '.join(out))
        elif parts[0] in ('print', 'standard'):
            head.append(line)
        elif parts[0] in ('row', 'col'):
            index = int(parts[1])
            hidden = index in (hidden_rows if parts[0] == 'row' else hidden_cols)
            if not hidden:
                continue
            span = row_span if parts[0] == 'row' else col_span
            first, last = span[index] if index else (0, 0)
            body += [f'{parts[0]} {i} hidden=1' for i in range(first, last + 1)]
        elif parts[0] == 'cover':
            top, left, bottom, right = map(int, parts[1:5])
            covers.append((row_span[top][0], col_span[left][0], row_span[bottom][1], col_span[right][1]))
            covered.update((r, c) for r in range(top, bottom + 1) for c in range(left, right + 1))
        elif parts[0] == 'cell':
            row, col = int(parts[1]), int(parts[2])
            cells.append((row, col, parts[3:]))
        elif parts[0] == 'break':
            body.append('break ' + ' '.join(str(row_span[int(r)][0]) for r in parts[1:]))
        else:
            raise SystemExit(f'unknown record: {line}')
    for row, col, _ in cells:
        if (row, col) in covered or row == 0 or col == 0:
            continue
        (top, bottom), (left, right) = row_span[row], col_span[col]
        if bottom > top or right > left:
            covers.append((top, left, bottom, right))
    out = ['ZEF grid layout 1'] + head + body
    out += [f'cover {t} {l} {b} {r}' for t, l, b, r in covers]
    for row, col, style in cells:
        r = row_span[row][0] if row else 0
        c = col_span[col][0] if col else 0
        out.append(' '.join(['cell', str(r), str(c)] + style))
    return '\n'.join(out) + '\n'


if __name__ == '__main__':
    for path in sys.argv[1:]:
        with open(path, encoding='utf-8') as f:
            converted = convert(f.read())
        with open(path, 'w', encoding='utf-8') as f:
            f.write(converted)
