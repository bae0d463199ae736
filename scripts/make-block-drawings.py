#!/usr/bin/env python3
"""Writes the block drawings and the template of the executive drawing (data/DWG/*.tcw), our own
sample geometry.

Every block that a FILEDWG row of the sample catalogue (data/sql/macchine/*.sql) names is written
into the block drawing its row names, on the row's layer. The structure blocks (feet and corner
pieces) are drawn; every other block is a simple outline of the size its section places it at,
with its name as text where the name can stand as high as the drawing's dimension texts, so that
each listed block can be inserted.

The template "Esecutivo.tcw" holds every layer the drawing, the sections and the block drawings
use, and the title block as plain graphics on "Cartiglio": a frame whose left column (1930 wide)
holds the title table and whose top band (800 high) the firm, so that the drawing is fitted into
the rest. Its texts carry tags in "Info": "/v<n>" a value of the offer, "/d<n>" a printed text.

The file format is described
in src/platform/cad/DRAWING-FORMAT.md; one drawing unit is one millimetre.

Run after adding FILEDWG rows or changing a block: scripts/make-block-drawings.py
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
SQL = ROOT / "data" / "sql" / "macchine"
OUT = ROOT / "data" / "DWG"

LAYER_COLOURS = {
    "Struttura": "#404040",
    "Accessori": "#008000",
    "Ventilatori": "#0000C0",
    "Batterie": "#C00000",
    "SERRANDE": "#806000",
    "Umidificatori": "#008080",
    "Filtri": "#606060",
}
DEFAULT_COLOUR = "#000000"

QUOTED = r"'((?:[^']|'')*)'"
ROW = re.compile(r"\(\s*" + QUOTED + r"\s*,\s*" + QUOTED + r"\s*,\s*" + QUOTED + r"\s*\)")


def unquote(text):
    return text.replace("''", "'")


def catalogue_rows():
    """The FILEDWG rows the catalogue scripts leave, in script order: (block, file, layer)."""
    rows = []
    for script in sorted(SQL.glob("*.sql")):
        for statement in script.read_text(encoding="utf-8").split(";"):
            body = "\n".join(line for line in statement.splitlines() if not line.strip().startswith("--"))
            if re.search(r"INSERT\s+INTO\s+FILEDWG\b", body):
                rows += [tuple(unquote(v) for v in m) for m in ROW.findall(body.split("VALUES", 1)[1])]
            elif re.search(r"DELETE\s+FROM\s+FILEDWG\b", body):
                gone = {unquote(v) for v in re.findall(QUOTED, body)}
                rows = [row for row in rows if row[0] not in gone]
    return rows


# --- Graphics as records of the file -------------------------------------------------------------

def number(value):
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def graphic(kind, layer, points, properties=()):
    lines = [f"  graphic {kind} layer={quoted(layer)} flags=0"]
    lines += [f"    vertex {number(x)} {number(y)} 0 000000" for x, y in points]
    lines += [f"    property {quoted(name)} {kind_of} {value}" for name, kind_of, value in properties]
    lines.append("  end")
    return lines


def box(layer, x1, y1, x2, y2):
    return graphic("box", layer, [(x1, y1), (x2, y1), (x2, y2), (x1, y2)])


def polyline(layer, points):
    return graphic("line", layer, points)


def circle(layer, cx, cy, r):
    return graphic("circle", layer, [(cx, cy), (cx + r, cy)])


def text(layer, x, y, height, words):
    return graphic("text", layer, [(x, y)],
                   [("Info", "text", quoted(words)), ("TextSize", "double", number(height))])


# --- Drawn blocks ----------------------------------------------------------------------------------

FOOT_WIDTH = 50  # a foot stands 25 either side of its place along the base frame


def side_foot(layer):
    """An adjustable foot seen from the side: base plate, threaded stem, bracket under the frame."""
    return (box(layer, 0, 0, FOOT_WIDTH, 8)
            + box(layer, 17, 8, 33, 38)
            + box(layer, 0, 38, FOOT_WIDTH, 50)
            + polyline(layer, [(17, 16), (33, 16)])
            + polyline(layer, [(17, 24), (33, 24)]))


def foot_from_below(layer):
    """The same foot from below: the plate with its stem and two fixing holes."""
    return (box(layer, 0, 0, FOOT_WIDTH, FOOT_WIDTH)
            + circle(layer, 25, 25, 8)
            + circle(layer, 8, 8, 3)
            + circle(layer, 42, 42, 3))


def corner(layer, profile):
    """A corner piece joining the frame profiles of the series, seen from the side: a plate reaching
    20 mm past the profiles, the vertical profile's seat and its fixing hole. It is the same upside
    down, because the frame turns and mirrors one block into all four corners."""
    reach = profile + 20
    if profile == 0:
        return box(layer, 0, 0, reach, reach)
    return (box(layer, 0, 0, reach, reach)
            + polyline(layer, [(profile, 0), (profile, reach)])
            + circle(layer, profile / 2, reach / 2, min(6, profile / 5)))


DRAWN = {
    "PIED250": side_foot,
    "PIED250F": foot_from_below,
    "ANG40": lambda layer: corner(layer, 40),
    "ANG50": lambda layer: corner(layer, 50),
    "ANG0": lambda layer: corner(layer, 0),
}

# --- Outlines of the other blocks, at the size their sections place them -------------------------

SIZES = {
    "OBLOLAT": (250, 250),      # side porthole
    "MISPORTLAT": (60, 120),    # side pressure fitting
    "MICROLAT": (60, 60),       # side micro switch
    "LUCELAT": (100, 100),      # side light
    "MANIGLIA": (150, 40),      # door handle
    "CERNIERA": (40, 100),      # door hinge
    "Aletta": (106.9, 15),      # damper blade, one pitch long
    "POMPA_PE_L": (200, 300),   # humidifier pump, side and plan
    "POMPA_PE_P": (200, 200),
    "ELET": (200, 200),         # coil symbols, centred on the coil
    "BATTCALDA": (200, 200),
    "BATTFREDDA": (200, 200),
    "BATTRECUPERO": (200, 200),
}
DEFAULT_SIZE = (200, 200)
# the height of the smallest name an outline block carries, that of the drawing's dimension texts
SMALLEST_LABEL = 40


# A fan section places its fan block behind the drive's room, 345 mm in a unit of a net height above
# 650 mm: a block of the second fan library (its sections as long as the catalogue's LEN) is no
# longer than the shortest of those sections leaves behind that room.
DRIVE_ROOM = 345
SECOND_LIBRARY_ROW = re.compile(r"\(\s*'[^']*'\s*,\s*'[A-Z]{2}(\d{2})[^']*'\s*,\s*(\d+)\s*,")


def size_from_code(code):
    """The fan size (mm) of an article name's size code in centimetres ("31" is the 315 size)."""
    return {31: 315, 35: 355}.get(code, code * 10)


def second_library_room():
    """The room for the fan in the shortest section of each fan size (mm) of the second library."""
    shortest = {}
    for path in sorted(SQL.glob("*.sql")):
        text = path.read_text(encoding="utf-8")
        for statement in re.findall(r"INSERT INTO VENTZIEHL[^;]*;", text):
            for size, length in SECOND_LIBRARY_ROW.findall(statement):
                diameter = size_from_code(int(size))
                shortest[diameter] = min(shortest.get(diameter, int(length)), int(length))
    return {diameter: length - DRIVE_ROOM for diameter, length in shortest.items()}


def fan_size(name):
    """A fan block "<fan> M1L" (side) or "<fan> M1P" (plan) by the impeller diameter in its name."""
    digits = re.search(r"\d+", name)
    diameter = int(digits.group()) if digits else 400
    if diameter < 100:          # an article name gives the size in centimetres
        diameter = size_from_code(diameter)
    length = 1.4 * diameter
    if not name.startswith("PAEF "):
        length = min(length, second_library_room().get(diameter, length))
    return (length, 1.5 * diameter) if name.endswith("M1L") else (length, 1.1 * diameter)


# "SMP-<class>-<face>[T][-<depth>]_L|_P": a face of 592 is 592 square, 287 is 287 wide and 592 high,
# "592T" the same cell lying (592 wide, 287 high); without a depth in the name the class gives it
FILTER = re.compile(r"^SMP-([A-Z0-9]+)-(\d+)(T?)(?:-(\d+))?_([LP])$")
FILTER_DEPTH = {"G4": 48, "M5": 48, "GF": 292, "H13": 292}


def filter_size(match):
    """A filter cell seen from the side (its height) or from above (its width), as deep as it is."""
    grade, face, lying, depth, view = match.groups()
    face = int(face)
    width, height = (592, 287) if lying else (face, 592)
    depth = int(depth) if depth else FILTER_DEPTH.get(grade, 48)
    return (depth, height if view == "L" else width)


def outline(name, layer):
    if re.search(r" M1[LP]$", name):
        width, height = fan_size(name)
    elif FILTER.match(name):
        width, height = filter_size(FILTER.match(name))
    else:
        width, height = SIZES.get(name, DEFAULT_SIZE)
    size = min(height / 4, width / max(len(name), 1) * 1.2)
    drawn = box(layer, 0, 0, width, height)
    # a name smaller than the drawing's dimension texts leaves no ink on a printed sheet
    if size < SMALLEST_LABEL:
        return drawn
    return drawn + text(layer, width * 0.05, (height - size) / 2, size, name)


def block_drawing(rows):
    layers = sorted({layer for _, _, layer in rows if layer})
    lines = ["ZEF drawing 1",
             "# Sample block drawing of our own, written by scripts/make-block-drawings.py.",
             'property "TileMode" int16 1',
             'property "AutoCADVersion" text "AC1015"',
             'layer "0" visible=1 color=#000000']
    lines += [f"layer {quoted(layer)} visible=1 color={LAYER_COLOURS.get(layer, DEFAULT_COLOUR)}" for layer in layers]
    for name, _, layer in rows:
        layer = layer or "0"
        lines.append(f"block {quoted(name)} base=0,0,0")
        lines += DRAWN[name](layer) if name in DRAWN else outline(name, layer)
        lines.append("end")
    lines.append("end-drawing")
    return "\n".join(lines) + "\n"


# --- The template -----------------------------------------------------------------------------------

# the layers the drawing and the sections' records address
TEMPLATE_LAYERS = {
    "quote": "#008000", "profili": "#0000FF", "int": "#000000", "OMEGA": "#808080",
    "QUOTEPANNELLI": "#008080", "QUOTEESECUTIVO": "#008000", "PROFILIOMEGA": "#0000A0",
    "ANGOLI": "#404040", "ANGOLO": "#404040", "PROFILI": "#0000FF", "QUOTE": "#008000",
    "SEZIONI": "#000000", "Cartiglio": "#000000", "SERRANDE": "#806000",
}
TITLE = "Cartiglio"
FRAME_WIDTH, FRAME_HEIGHT = 5930, 2800
COLUMN, BAND = 1930, 800
# caption text, value tag: offer number, date, customer, unit reference, unit code, user
TITLE_ROWS = [(995400, 1), (995401, 2), (995402, 7), (995403, 5), (995404, 8), (995405, 2901)]
ROW_HEIGHT = 300
# a value ("Koneen tunnus KRS-SAMPLE 10", a customer's name) of 40 characters or so within the column
VALUE_HEIGHT = 70
DRAWING_TITLE = 995406
# the firm's name as the reports print it (the setting Options\DITTA)
FIRM = "/v2902"


def logo(x, y, size):
    """The firm's mark: a fan wheel in a square casing."""
    r = size * 0.4
    cx, cy = x + size / 2, y + size / 2
    lines = box(TITLE, x, y, x + size, y + size) + circle(TITLE, cx, cy, r) + circle(TITLE, cx, cy, r / 4)
    for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)):
        lines += polyline(TITLE, [(cx + dx * r / 4, cy + dy * r / 4), (cx + dx * r - dy * r / 3, cy + dy * r + dx * r / 3)])
    return lines


def title_block():
    lines = box(TITLE, 0, 0, FRAME_WIDTH, FRAME_HEIGHT)
    lines += polyline(TITLE, [(COLUMN, 0), (COLUMN, FRAME_HEIGHT)])
    lines += polyline(TITLE, [(COLUMN, FRAME_HEIGHT - BAND), (FRAME_WIDTH, FRAME_HEIGHT - BAND)])
    top = FRAME_HEIGHT
    for caption, tag in TITLE_ROWS:
        lines += text(TITLE, 60, top - 110, 60, f"/d{caption}")
        lines += text(TITLE, 60, top - 250, VALUE_HEIGHT, f"/v{tag}")
        top -= ROW_HEIGHT
        lines += polyline(TITLE, [(0, top), (COLUMN, top)])
    lines += logo(COLUMN + 100, FRAME_HEIGHT - BAND + 100, BAND - 200)
    lines += text(TITLE, COLUMN + BAND + 100, FRAME_HEIGHT - BAND / 2 - 55, 110, FIRM)
    lines += text(TITLE, 60, (top - 130) / 2, 130, f"/d{DRAWING_TITLE}")
    return lines


def template(rows):
    layers = dict(TEMPLATE_LAYERS)
    for _, _, layer in rows:
        if layer:
            layers.setdefault(layer, LAYER_COLOURS.get(layer, DEFAULT_COLOUR))
    lines = ["ZEF drawing 1",
             "# Sample template of the executive drawing of our own, written by scripts/make-block-drawings.py.",
             'property "TileMode" int16 1',
             'property "AutoCADVersion" text "AC1015"',
             'layer "0" visible=1 color=#000000']
    lines += [f"layer {quoted(name)} visible=1 color={colour}" for name, colour in sorted(layers.items())]
    lines += [line[2:] for line in title_block()]
    lines.append("end-drawing")
    return "\n".join(lines) + "\n"


def main():
    files = {}
    for row in catalogue_rows():
        blocks = files.setdefault(row[1], {})
        blocks.setdefault(row[0], row)          # the first row of a name is the one found
    for file_name, blocks in sorted(files.items()):
        (OUT / file_name).write_text(block_drawing(list(blocks.values())), encoding="utf-8")
        print(f"{file_name}: {len(blocks)} blocks")
    (OUT / "Esecutivo.tcw").write_text(template(catalogue_rows()), encoding="utf-8")
    print("Esecutivo.tcw: the template")


if __name__ == "__main__":
    main()
