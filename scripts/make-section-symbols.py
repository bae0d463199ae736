#!/usr/bin/env python3
"""Writes the section symbols of the unit drawing (data/DWG/*.svg), our own schematic pictures.

The program asks for "NAME.emf" and reads "NAME.svg" (CPicture::FileFor). Every symbol is drawn
in px; its proportions set the width a section takes in the unit drawing. A section symbol keeps
its base frame in the bottom 12 px, which the drawing cuts off for the upper level and for the
arrangements without feet.

Run after changing a symbol: scripts/make-section-symbols.py
"""
import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "data" / "DWG"

INK = "#1f3a5f"
CASING = "#eef3f8"
FRAME = "#55606b"
HEIGHT = 200          # section symbols
FEET = 12             # the base frame band at the bottom
BODY = HEIGHT - FEET  # the casing above it


def svg(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n'
            f'<g fill="none" stroke="{INK}" stroke-width="2" stroke-linejoin="round" '
            f'stroke-linecap="round">\n{body}</g>\n</svg>\n')


def casing(width, inner=""):
    """A section: casing box, its base frame with two feet, and what it holds."""
    return svg(width, HEIGHT,
               f'<rect x="1" y="1" width="{width - 2}" height="{BODY - 2}" fill="{CASING}"/>\n'
               f'<rect x="1" y="{BODY}" width="{width - 2}" height="5" fill="{FRAME}" stroke="none"/>\n'
               f'<rect x="4" y="{BODY + 5}" width="8" height="{FEET - 5}" fill="{FRAME}" stroke="none"/>\n'
               f'<rect x="{width - 12}" y="{BODY + 5}" width="8" height="{FEET - 5}" fill="{FRAME}" stroke="none"/>\n'
               + inner)


def coil(width, colour, label=""):
    lines = "".join(f'<line x1="{x}" y1="22" x2="{x + 12}" y2="{BODY - 22}" stroke="{colour}"/>\n'
                    for x in range(14, width - 24, 8))
    text = (f'<text x="{width / 2}" y="16" font-family="sans-serif" font-size="12" fill="{INK}" '
            f'stroke="none" text-anchor="middle">{label}</text>\n') if label else ""
    return casing(width, f'<rect x="10" y="20" width="{width - 20}" height="{BODY - 40}"/>\n' + lines + text)


def pleats(width, depth, x0):
    pts = " ".join(f"{x0 + (depth if i % 2 else 0)},{20 + i * 12}" for i in range((BODY - 40) // 12 + 1))
    return f'<polyline points="{pts}"/>\n'


def bags(width, x0=16, count=5):
    step = (BODY - 40) / count
    out = f'<line x1="{x0}" y1="20" x2="{x0}" y2="{BODY - 20}" stroke-width="3"/>\n'
    for i in range(count):
        y = 20 + i * step
        out += f'<path d="M{x0} {y:.1f} L{width - 18} {y + step / 2:.1f} L{x0} {y + step:.1f}"/>\n'
    return out


def damper_blades(x, y, w, h, horizontal):
    out = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="white"/>\n'
    if horizontal:
        for yy in range(int(y) + 10, int(y + h) - 4, 14):
            out += f'<line x1="{x + 3}" y1="{yy}" x2="{x + w - 3}" y2="{yy - 6}"/>\n'
    else:
        for xx in range(int(x) + 10, int(x + w) - 4, 14):
            out += f'<line x1="{xx}" y1="{y + 3}" x2="{xx - 6}" y2="{y + h - 3}"/>\n'
    return out


def arrow(x1, y, x2):
    head = 8 if x2 > x1 else -8
    return (f'<line x1="{x1}" y1="{y}" x2="{x2}" y2="{y}" stroke="#2a7ab8"/>\n'
            f'<path d="M{x2 - head} {y - 5} L{x2} {y} L{x2 - head} {y + 5}" stroke="#2a7ab8"/>\n')


def fan(width, diaphragm=True, component_only=False):
    cx, cy, r = width * 0.45, BODY * 0.55, BODY * 0.28
    blades = "".join(
        f'<line x1="{cx}" y1="{cy}" x2="{cx + r * 0.85 * math.cos(a):.1f}" '
        f'y2="{cy + r * 0.85 * math.sin(a):.1f}"/>\n'
        for a in (i * math.pi / 4 for i in range(8)))
    inner = (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="white"/>\n' + blades
             + f'<rect x="{width - 52}" y="{BODY - 64}" width="36" height="44" fill="{CASING}"/>\n'
             f'<line x1="{cx}" y1="{cy}" x2="{width - 52}" y2="{BODY - 42}"/>\n')
    if diaphragm:
        inner += f'<path d="M{cx - r - 14} {cy - r} Q{cx - r} {cy} {cx - r - 14} {cy + r}"/>\n'
    if component_only:
        # a bare fan: no casing around it
        return svg(width, HEIGHT, inner.replace(f'fill="{CASING}"', 'fill="white"'))
    return casing(width, inner)


def mixing(width, opening="", dampers=1):
    inner = arrow(20, BODY / 2, width - 20)
    if opening == "F":
        inner += damper_blades(4, 30, 18, BODY - 60, True)
    elif opening == "T":
        inner += damper_blades(20, 4, width - 40, 18, False)
    if dampers >= 2:
        inner += f'<line x1="{width / 2}" y1="4" x2="{width / 2}" y2="40" stroke-dasharray="4 3"/>\n'
    if dampers == 3:
        inner += f'<line x1="8" y1="{BODY - 8}" x2="{width - 8}" y2="8" stroke-dasharray="6 4"/>\n'
    return casing(width, inner)


def label(width, text):
    return (f'<text x="{width / 2}" y="{BODY - 16}" font-family="sans-serif" font-size="14" '
            f'fill="{INK}" stroke="none" text-anchor="middle">{text}</text>\n')


SECTIONS = {
    "SEZ01": coil(70, "#2a7ab8", "DX"),
    "SEZ02": coil(70, "#c0392b", "C"),
    "SEZ03": coil(70, "#2a7ab8"),
    "SEZ04": coil(70, "#c0392b"),
    "SEZ05": casing(60, '<polyline points="20,24 40,40 20,56 40,72 20,88 40,104 20,120 40,136 20,152 40,168" stroke="#c0392b"/>\n'),
    "SEZ06": mixing(100),
    "SEZ06F": mixing(100, "F"),
    "SEZ06T": mixing(100, "T"),
    "SEZ07": mixing(120, dampers=2),
    "SEZ07F": mixing(120, "F", 2),
    "SEZ07T": mixing(120, "T", 2),
    "SEZ08": mixing(150, dampers=3),
    "SEZ09": casing(50, pleats(50, 14, 18)),
    "SEZ10": casing(40, pleats(40, 8, 16)),
    "SEZ11": casing(90, bags(90)),
    "SEZ12": casing(100, pleats(100, 10, 12) + bags(100, 30)),
    "SEZ13": casing(80, pleats(80, 30, 24) + label(80, "H")),
    "SEZ14": casing(80, pleats(80, 24, 28) + label(80, "C")),
    # the pictures the filter kinds load themselves
    "carboni": casing(50, pleats(50, 14, 18) + label(50, "AC")),
    "Assoluto": casing(80, pleats(80, 30, 24) + label(80, "H")),
    "rotativo": casing(80, '<circle cx="20" cy="40" r="12"/>\n<circle cx="20" cy="148" r="12"/>\n'
                       '<line x1="32" y1="40" x2="32" y2="148"/>\n' + label(80, "R")),
    "SEZ15": casing(160, "".join(f'<line x1="10" y1="{y}" x2="150" y2="{y}" stroke-dasharray="6 4"/>\n' for y in (60, 120)) + arrow(20, 30, 140) + arrow(20, 90, 140) + arrow(20, 150, 140)),
    "SEZ16": casing(80, arrow(16, BODY / 2, 64)),
    "SEZ17": casing(120, '<line x1="60" y1="30" x2="60" y2="160" stroke-width="4"/>\n' + "".join(f'<circle cx="{68 + (i % 2) * 8}" cy="{40 + i * 12}" r="3"/>\n' for i in range(10))),
    "SEZ18": casing(120, '<rect x="40" y="24" width="30" height="140" fill="white"/>\n' + "".join(f'<line x1="40" y1="{y}" x2="70" y2="{y + 14}"/>\n' for y in range(24, 160, 10))),
    "SEZ19": casing(160, "".join(f'<path d="M40 {y} l30 -10 m-30 10 l30 0 m-30 0 l30 10"/>\n' for y in (50, 95, 140)) + '<line x1="36" y1="30" x2="36" y2="160" stroke-width="3"/>\n<rect x="110" y="24" width="12" height="140"/>\n'),
    "SEZ20": casing(160, "".join(f'<rect x="{x}" y="16" width="22" height="{BODY - 32}" fill="white"/>\n' for x in (24, 68, 112))),
    "SEZ21": fan(180),
    "SEZ21_noDiaf": fan(180, diaphragm=False),
    "SEZ21-only": fan(180, component_only=True),
    "SEZ21_noDiaf-only": fan(180, diaphragm=False, component_only=True),
    "SEZ23": casing(100, f'<ellipse cx="50" cy="{BODY / 2}" rx="14" ry="{BODY / 2 - 12}" fill="white"/>\n<line x1="50" y1="12" x2="50" y2="{BODY - 12}"/>\n<line x1="8" y1="{BODY / 2}" x2="92" y2="{BODY / 2}" stroke-dasharray="6 4"/>\n'),
    "SEZ24": casing(80, f'<circle cx="40" cy="{BODY / 2}" r="18"/>\n'),
    "SEZ25": casing(24, f'<line x1="12" y1="6" x2="12" y2="{BODY - 6}" stroke-dasharray="8 6"/>\n'),
    "SEZ26": casing(60, f'<rect x="12" y="16" width="36" height="{BODY - 32}" fill="white"/>\n<circle cx="40" cy="{BODY / 2}" r="3"/>\n'),
    "SEZ29": coil(70, "#27ae60"),
    "SEZ32": casing(50, f'<rect x="20" y="20" width="10" height="{BODY - 40}" fill="#d6c8ff"/>\n' + "".join(f'<line x1="34" y1="{y}" x2="44" y2="{y - 6}" stroke="#8e44ad"/>\n' for y in range(40, 170, 24))),
}


def door(closing, p_style):
    """An inspection door seen from the side: the leaf and its swing."""
    w = 30
    leaf_x = w - 4 if not closing else 4
    swing = (f'<path d="M{leaf_x} 20 A{w - 8} {w - 8} 0 0 {0 if closing else 1} '
             f'{leaf_x + (w - 8) * (1 if closing else -1)} 42" stroke-dasharray="3 3"/>\n')
    body = (f'<line x1="{leaf_x}" y1="20" x2="{leaf_x}" y2="{BODY - 20}" stroke-width="4"/>\n' + swing
            + f'<circle cx="{leaf_x + (6 if closing else -6)}" cy="{BODY / 2}" r="3"/>\n')
    if p_style:
        body += f'<rect x="2" y="{BODY - 12}" width="{w - 4}" height="8" fill="{FRAME}" stroke="none"/>\n'
    return svg(w, HEIGHT, body)


def side_damper(name_dx=None):
    w, h = 46, 300
    body = damper_blades(10, 10, w - 20, h - 20, True)
    if name_dx is not None:
        x = 4 if name_dx else w - 6
        body += f'<path d="M{x} 10 L{x} {h - 10}" stroke-width="4"/>\n'
    return svg(w, h, body)


FIXED = {
    "apre": door(False, False),
    "apreP": door(False, True),
    "chiude": door(True, False),
    "chiudeP": door(True, True),
    "salorizzontale": side_damper(),
    "serrsupRecForoVertSx": side_damper(False),
    "serrsupRecForoVertDx": side_damper(True),
    "salverticale": svg(200, 46, damper_blades(10, 10, 180, 26, False)),
    "serrsupRecForo": svg(200, 56, damper_blades(10, 20, 180, 26, False) + '<path d="M6 14 L100 4 L194 14" stroke-width="3"/>\n'),
    "grigliap": svg(30, HEIGHT, '<rect x="4" y="10" width="22" height="180" fill="white"/>\n' + "".join(f'<line x1="6" y1="{y}" x2="24" y2="{y + 8}"/>\n' for y in range(16, 184, 10))),
    "grigliaprot": svg(30, HEIGHT, '<rect x="4" y="10" width="22" height="180" fill="white"/>\n' + "".join(f'<path d="M6 {y} Q15 {y - 6} 24 {y + 6}"/>\n' for y in range(20, 184, 14))),
    "giuntov": svg(16, HEIGHT, '<rect x="3" y="4" width="10" height="192" fill="#f4e6c8"/>\n' + "".join(f'<line x1="3" y1="{y}" x2="13" y2="{y + 8}"/>\n' for y in range(8, 190, 12))),
    "giunto": svg(16, HEIGHT, '<rect x="3" y="4" width="10" height="192" fill="#f4e6c8"/>\n' + "".join(f'<line x1="3" y1="{y}" x2="13" y2="{y}"/>\n' for y in range(12, 190, 12))),
    "vapore1000": svg(120, HEIGHT, '<line x1="60" y1="20" x2="60" y2="180" stroke-width="4"/>\n' + "".join(f'<path d="M{66 + (i % 2) * 6} {30 + i * 15} q10 -6 20 0 t20 0" stroke="#7f8c8d"/>\n' for i in range(10))),
}


# --- Mixing chambers: the pictures that the chambers compose from their dampers and their place --
# A chamber's picture shows where its dampers stand: on its inlet wall at the start of the unit, on
# its outlet wall at the split or the end, on its roof. "P" stands on the unit's base frame
# instead of feet; "vert" is the second row, where the air rises. A two-damper chamber at the far
# end of a row and a front damper closing it are drawn mirrored in the unit drawing (the chamber
# faces back there), so their pictures are stored as their mirror image; "serr2" is mirrored only
# for a front damper and is stored as a side damper's chamber looks.

def chamber_casing(width, height, on_frame, inner):
    body = height - FEET
    base = (f'<rect x="1" y="{body}" width="{width - 2}" height="{FEET}" fill="{FRAME}" stroke="none"/>\n'
            if on_frame else
            f'<rect x="1" y="{body}" width="{width - 2}" height="5" fill="{FRAME}" stroke="none"/>\n'
            f'<rect x="4" y="{body + 5}" width="8" height="{FEET - 5}" fill="{FRAME}" stroke="none"/>\n'
            f'<rect x="{width - 12}" y="{body + 5}" width="8" height="{FEET - 5}" fill="{FRAME}" stroke="none"/>\n')
    return svg(width, height,
               f'<rect x="1" y="1" width="{width - 2}" height="{body - 2}" fill="{CASING}"/>\n' + base + inner)


def rising_arrow(x, y1, y2):
    return (f'<line x1="{x}" y1="{y1}" x2="{x}" y2="{y2}" stroke="#2a7ab8"/>\n'
            f'<path d="M{x - 5} {y2 + 8} L{x} {y2} L{x + 5} {y2 + 8}" stroke="#2a7ab8"/>\n')


def wall_damper(width, body, side):
    """A damper in the inlet (left) or outlet (right) wall."""
    x = 4 if side == "left" else width - 22
    return damper_blades(x, 30, 18, body - 60, True)


def roof_damper(x, w):
    return damper_blades(x, 4, w, 18, False)


def wall_door(width, body, side):
    """The inspection door in the wall beside an inner front damper."""
    x = 26 if side == "left" else width - 26
    return (f'<line x1="{x}" y1="30" x2="{x}" y2="{body - 30}" stroke-width="4"/>\n'
            f'<circle cx="{x + (6 if side == "left" else -6)}" cy="{body / 2}" r="3"/>\n')


MIRROR = {"left": "right", "right": "left", "roof": "roof2", "roof2": "roof"}


def chamber(width, dampers, door=None, on_frame=False, rising=False, height=HEIGHT, stored_mirrored=False):
    body = height - FEET
    if stored_mirrored:
        dampers = [MIRROR.get(damper, damper) for damper in dampers]
        door = MIRROR.get(door, door)
    if rising:
        inner = rising_arrow(width / 2, body - 20, 30)
    else:
        inner = arrow(width - 30, body / 2, 30) if stored_mirrored else arrow(30, body / 2, width - 30)
    for damper in dampers:
        if damper in ("left", "right"):
            inner += wall_damper(width, body, damper)
        elif damper == "roof":
            inner += roof_damper(24, width / 2 - 30)
        elif damper == "roof2":
            inner += roof_damper(width / 2 + 6, width / 2 - 30)
        elif damper == "between":
            # the third damper of a stacked chamber: between the unit's two levels
            inner += (f'<line x1="1" y1="{body / 2}" x2="{width - 1}" y2="{body / 2}" stroke-dasharray="6 4"/>\n'
                      + damper_blades(width / 2 - 30, body / 2 - 9, 60, 18, False))
    if door:
        inner += wall_door(width, body, door)
    return chamber_casing(width, height, on_frame, inner)


CHAMBER_PICTURES = {
    # one damper: on the inlet wall, at the split or end on the outlet wall; with an inner front
    # damper the door stands in the wall beside it
    "serr1": (100, dict(dampers=["left"])),
    "serr2": (100, dict(dampers=["right"])),
    "apreint": (100, dict(dampers=["left"], door="left")),
    "chiudeint": (100, dict(dampers=["right"], door="right", stored_mirrored=True)),
    # two dampers: the inlet wall and the roof, the outlet wall and the roof, or both on the roof
    # for a chamber between sections (never on a base frame)
    "2serrande": (120, dict(dampers=["left", "roof2"])),
    "2serrandedx": (120, dict(dampers=["right", "roof"], stored_mirrored=True)),
    "2serrandeA": (120, dict(dampers=["roof", "roof2"])),
    # three dampers: in a row, or stacked over both levels of the unit, raised above its row
    "3serrande": (150, dict(dampers=["left", "roof", "right"])),
    "3serrandev": (150, dict(dampers=["left", "between", "right"], height=HEIGHT + 100)),
}
P_FORMS = ("serr1", "serr2", "apreint", "chiudeint", "2serrande", "2serrandedx", "3serrandev")


def chambers():
    pictures = {"vuota395": chamber_casing(80, HEIGHT, False, arrow(16, BODY / 2, 64)),
                "vuota395vert": chamber_casing(80, HEIGHT, False, rising_arrow(40, BODY - 20, 30))}
    for name, (width, args) in CHAMBER_PICTURES.items():
        for suffix, on_frame in [("", False)] + ([("P", True)] if name in P_FORMS else []):
            pictures[name + suffix] = chamber(width, on_frame=on_frame, **args)
            pictures[name + suffix + "vert"] = chamber(width, on_frame=on_frame, rising=True, **args)
    return pictures


# --- Coils: separator, upper row and loose-coil variants, and the fixed coil pictures ---------
# A cooling coil with a droplet separator shows the separator's blades behind the coil ("sep"),
# in the upper row of a stacked unit its casing stands without base frame ("vert"), and a coil
# supplied loose is drawn without casing ("-only").
COOLING = "#2a7ab8"
HEATING = "#c0392b"
RECOVERY = "#27ae60"
COIL_WIDTH = 70


def coil_block(x0, x1, colour):
    fins = "".join(f'<line x1="{x}" y1="22" x2="{x + 12}" y2="{BODY - 22}" stroke="{colour}"/>\n'
                   for x in range(x0 + 4, x1 - 14, 8))
    return f'<rect x="{x0}" y="20" width="{x1 - x0}" height="{BODY - 40}" fill="white"/>\n' + fins


def droplet_separator(x0, x1):
    """Two zigzag blades in a frame, with a drop falling off them."""
    out = f'<rect x="{x0}" y="20" width="{x1 - x0}" height="{BODY - 40}" fill="white"/>\n'
    for x in (x0 + 3, x0 + (x1 - x0) / 2 + 1):
        pts = " ".join(f"{x + (4 if i % 2 else 0):.0f},{20 + i * 8}" for i in range((BODY - 40) // 8 + 1))
        out += f'<polyline points="{pts}" stroke-width="1.5"/>\n'
    cx = (x0 + x1) / 2
    out += (f'<path d="M{cx} {BODY - 16} q-4 6 0 8 q4 -2 0 -8" fill="{COOLING}" stroke="{COOLING}" '
            f'stroke-width="1"/>\n')
    return out


def coil_variant(colour, label="", sep=False, vert=False, only=False):
    w = COIL_WIDTH
    inner = coil_block(8, 40, colour) + droplet_separator(46, 62) if sep else coil_block(10, w - 10, colour)
    if label:
        inner += (f'<text x="{w / 2}" y="16" font-family="sans-serif" font-size="12" fill="{INK}" '
                  f'stroke="none" text-anchor="middle">{label}</text>\n')
    if only:
        return svg(w, HEIGHT, inner)
    if vert:
        return svg(w, HEIGHT, f'<rect x="1" y="1" width="{w - 2}" height="{BODY - 2}" fill="{CASING}"/>\n' + inner)
    return casing(w, inner)


def coil_symbols():
    symbols = {}
    for name, label in (("SEZ01", "DX"), ("SEZ03", "")):
        for sep in (False, True):
            for vert in (False, True):
                for only in (False, True):
                    suffix = ("sep" if sep else "") + ("vert" if vert else "") + ("-only" if only else "")
                    if suffix:
                        symbols[name + suffix] = coil_variant(COOLING, label, sep, vert, only)
    symbols["SEZ02-only"] = coil_variant(HEATING, "C", only=True)
    symbols["SEZ04-only"] = coil_variant(HEATING, only=True)
    symbols["SEZ29-only"] = coil_variant(RECOVERY, only=True)
    symbols["ed"] = coil_variant(COOLING, "DX")
    symbols["edsep"] = coil_variant(COOLING, "DX", sep=True)
    symbols["fredda"] = coil_variant(COOLING)
    return symbols


FIXED.update(coil_symbols())


# --- The empty section and the plenum -----------------------------------------------------------
# The empty section is drawn as long as its length option (80 px for 395 mm), with the air passing
# straight through; with the intake at the split the air comes in through its outlet wall, and
# past the second-row marker it rises. The plenum after a fan spreads the fan's jet over the face
# through a perforated plate: "equil" for a fan blowing straight in, "equil2" for one blowing in
# from above.
def perforated_plate(x):
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="white"/>\n' for y in range(30, BODY - 24, 14))
    return f'<rect x="{x - 4}" y="16" width="8" height="{BODY - 32}" fill="{FRAME}" stroke="none"/>\n' + holes


def spread(x0, x1):
    return "".join(arrow(x0, y, x1) for y in (BODY / 4, BODY / 2, BODY * 3 / 4))


def empty_section_symbols():
    symbols = {f"vuota{length}": chamber_casing(width, HEIGHT, False, arrow(16, BODY / 2, width - 16))
               for length, width in (("", 80), ("700", 140), ("1005", 200), ("1310", 260))}
    symbols["vuotaripresadx"] = chamber_casing(
        80, HEIGHT, False,
        f'<line x1="79" y1="30" x2="79" y2="{BODY - 30}" stroke="white" stroke-width="4"/>\n'
        + arrow(76, BODY / 2, 16))
    symbols["vuotavert"] = chamber_casing(80, HEIGHT, False, rising_arrow(40, BODY - 20, 30))
    symbols["equil"] = chamber_casing(
        80, HEIGHT, False, arrow(6, BODY / 2, 30) + perforated_plate(38) + spread(46, 74))
    symbols["equil2"] = chamber_casing(
        80, HEIGHT, False,
        f'<path d="M8 24 Q30 24 30 {BODY / 2 - 10}" stroke="#2a7ab8"/>\n'
        f'<path d="M25 {BODY / 2 - 18} L30 {BODY / 2 - 10} L35 {BODY / 2 - 18}" stroke="#2a7ab8"/>\n'
        + perforated_plate(38) + spread(46, 74))
    return symbols


FIXED.update(empty_section_symbols())


# --- Junction, inspection and UV lamp ---------------------------------------------------------
# The junction shows the joint of two modules: two frame profiles bolted together. Where it opens or
# closes a row it is drawn as that row's door, with the joint behind the leaf. "P" stands on the
# unit's base frame. The inspection section shows its access door; "A" adds the door's swing where
# the inspection opens a row or follows a section too short to show a door. The UV lamp shows its
# tube and its rays behind the door. "vert" is the second row, drawn without feet.

def base(width, on_frame):
    if on_frame:
        return f'<rect x="1" y="{BODY}" width="{width - 2}" height="{FEET}" fill="{FRAME}" stroke="none"/>\n'
    return (f'<rect x="1" y="{BODY}" width="{width - 2}" height="5" fill="{FRAME}" stroke="none"/>\n'
            f'<rect x="4" y="{BODY + 5}" width="8" height="{FEET - 5}" fill="{FRAME}" stroke="none"/>\n'
            f'<rect x="{width - 12}" y="{BODY + 5}" width="8" height="{FEET - 5}" fill="{FRAME}" stroke="none"/>\n')


def joint(x):
    """Two frame profiles side by side from x, with the bolts that join them."""
    out = (f'<rect x="{x}" y="1" width="7" height="{BODY - 2}" fill="{FRAME}" stroke="none"/>\n'
           f'<rect x="{x + 9}" y="1" width="7" height="{BODY - 2}" fill="{FRAME}" stroke="none"/>\n')
    return out + "".join(f'<line x1="{x - 2}" y1="{y}" x2="{x + 18}" y2="{y}" stroke-width="3"/>\n'
                         for y in range(24, BODY - 10, 36))


def junction(on_frame):
    w = 24
    return svg(w, HEIGHT, joint(4) + base(w, on_frame))


def junction_door(closing, on_frame):
    """The row's door on the joint: the leaf on the row's outer side, swinging outwards."""
    w = 40
    leaf_x = 34 if closing else 6
    joint_x = 4 if closing else 20
    sweep = 1 if closing else 0
    end_x = leaf_x + 22 * (-1 if closing else 1)
    body = (joint(joint_x)
            + f'<line x1="{leaf_x}" y1="14" x2="{leaf_x}" y2="{BODY - 14}" stroke-width="4"/>\n'
            f'<path d="M{leaf_x} 14 A22 22 0 0 {sweep} {end_x} 36" stroke-dasharray="3 3"/>\n'
            f'<circle cx="{leaf_x + (-6 if closing else 6)}" cy="{BODY / 2}" r="3"/>\n')
    return svg(w, HEIGHT, body + base(w, on_frame))


def access_door(width, swing):
    out = (f'<rect x="12" y="16" width="{width - 24}" height="{BODY - 32}" fill="white"/>\n'
           f'<circle cx="{width - 20}" cy="{BODY / 2}" r="3"/>\n')
    if swing:
        out += f'<path d="M12 16 A{width - 24} {width - 24} 0 0 0 {width - 12} {16 + (width - 24)}" stroke-dasharray="3 3"/>\n'
    return out


def uv_tube(width):
    return (f'<rect x="{width / 2 - 5}" y="22" width="10" height="{BODY - 44}" fill="#d6c8ff"/>\n'
            + "".join(f'<line x1="{width / 2 + 9}" y1="{y}" x2="{width / 2 + 19}" y2="{y - 6}" stroke="#8e44ad"/>\n'
                      for y in range(40, BODY - 20, 24)))


def access_section(width, inner, second_row):
    box = f'<rect x="1" y="1" width="{width - 2}" height="{BODY - 2}" fill="{CASING}"/>\n' + inner
    if second_row:
        return svg(width, HEIGHT, box)
    return svg(width, HEIGHT, box + base(width, False))


def access_sections():
    pictures = {
        "giunzione": junction(False),
        "giunzioneP": junction(True),
        "Apre": junction_door(False, False),
        "ApreP": junction_door(False, True),
        "Chiude": junction_door(True, False),
        "ChiudeP": junction_door(True, True),
        "ispezione": access_section(60, access_door(60, False), False),
    }
    for suffix, second_row in (("", False), ("vert", True)):
        pictures["Ispezione" + suffix] = access_section(60, access_door(60, False), second_row)
        pictures["IspezioneA" + suffix] = access_section(60, access_door(60, True), second_row)
        pictures["lampada" + suffix] = access_section(50, uv_tube(50), second_row)
    return pictures


FIXED.update(access_sections())


# --- Fan discharges and their flexible joints -----------------------------------------------------
# Drawn beside a fan symbol 120 % of the row's height wide (240 px at 200 px). A full-height
# discharge closes the fan's section with a short casing piece and the outlet duct through its end
# wall: the horizontal discharge ("salorizzontalerota") at the fan's outlet height, 13 % to 67 % of
# the height; the second family ("salorizzontalerota2") at mid height, 25.5 % to 76.5 %. "1" is the
# duct alone where it stands out of the unit's end, drawn at the outlet's height. "rot" turns the
# discharge back, before the symbol of a vertical unit's upper deck, where the air runs leftwards.
# The flexible joints: "giuntovFisso" on the end of a horizontal discharge, 55 % of its height;
# "giuntoh" lying on a vertical discharge ("salverticale"), 45 % of the section wide.
JOINT = "#f4e6c8"
DISCHARGE_WIDTH = 60
PIECE_WIDTH = 40


def outlet_duct(x0, x1, y0, y1, leftwards):
    """The outlet duct between its two flanges, with the air leaving through it."""
    mid = (y0 + y1) / 2
    return (f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" fill="white"/>\n'
            f'<rect x="{x0 - 2}" y="{y0 - 4}" width="4" height="{y1 - y0 + 8}" fill="{FRAME}" stroke="none"/>\n'
            f'<rect x="{x1 - 2}" y="{y0 - 4}" width="4" height="{y1 - y0 + 8}" fill="{FRAME}" stroke="none"/>\n'
            + (arrow(x1 - 4, mid, x0 - 10) if leftwards else arrow(x0 - 10, mid, x1 - 4)))


def discharge(top, bottom, leftwards=False):
    """A casing piece of the fan's section with the outlet duct through its end wall."""
    y0, y1 = round(HEIGHT * top), round(HEIGHT * bottom)
    piece = (f'<rect x="1" y="1" width="{PIECE_WIDTH - 2}" height="{BODY - 2}" fill="{CASING}"/>\n'
             f'<rect x="1" y="{BODY}" width="{PIECE_WIDTH - 2}" height="5" fill="{FRAME}" stroke="none"/>\n'
             f'<rect x="{PIECE_WIDTH - 12}" y="{BODY + 5}" width="8" height="{FEET - 5}" fill="{FRAME}" stroke="none"/>\n')
    body = piece + outlet_duct(PIECE_WIDTH, DISCHARGE_WIDTH - 2, y0, y1, False)
    if leftwards:
        body = f'<g transform="translate({DISCHARGE_WIDTH} 0) scale(-1 1)">\n{body}</g>\n'
    return svg(DISCHARGE_WIDTH, HEIGHT, body)


def loose_duct():
    """The outlet duct alone: 20 px long at the outlet's 108 px height."""
    w, h = 36, 108
    return svg(w, h, outlet_duct(14, w - 2, 4, h - 4, False))


def flexible_joint(length, across, lying):
    """Two flanges with the folded canvas between them; lying: the flanges below and above."""
    def at(along, off):
        return (along, off) if lying else (off, along)

    def rect(along, off, long_side, short_side, style):
        x, y = at(along, off)
        w, h = at(long_side, short_side)
        return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" {style}/>\n'

    folds = " ".join("{},{}".format(*at(i * 10, 4 + (8 if i % 2 else 0))) for i in range(length // 10 + 1))
    body = (rect(0, 4, length, across - 8, f'fill="{JOINT}"')
            + f'<polyline points="{folds}"/>\n'
            + rect(0, 0, length, 4, f'fill="{FRAME}" stroke="none"')
            + rect(0, across - 4, length, 4, f'fill="{FRAME}" stroke="none"'))
    width, height = at(length, across)
    return svg(width, height, body)


FIXED.update({
    "salorizzontalerota": discharge(0.13, 0.669),
    "salorizzontalerota2": discharge(0.255, 0.765),
    "salorizzontalerotarot": discharge(0.13, 0.669, leftwards=True),
    "salorizzontalerota2rot": discharge(0.255, 0.765, leftwards=True),
    "salorizzontalerota1": loose_duct(),
    "giuntovFisso": flexible_joint(110, 20, lying=False),
    "giuntoh": flexible_joint(110, 20, lying=True),
})


# --- Mixing chamber dampers on the side walls and the end wall ----------------------------------
# A side-wall damper is seen face on and fills most of the chamber's box; the near wall's is drawn
# solid, the far wall's dashed. The plain pictures show the blades; the material ones ("1", "3")
# the blades on a tinted frame; "Foro" is an opening without damper. "frontalecentro" is the
# front damper standing in the middle of a two-damper chamber's wall, narrow beside the symbol.
# "serrsupRecForoVert" is an opening in the end wall of a stacked chamber, as tall as the side
# damper "salorizzontale"; "giuntohi" is the flexible joint hanging under a roof damper.
MATERIAL = "#dfe6ec"


def side_wall_damper(material, far, opening=False):
    w, h = 160, 180
    dash = ' stroke-dasharray="6 4"' if far else ""
    if opening:
        body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" fill="white"/>\n'
                f'<path d="M6 6 L{w - 6} {h - 6} M{w - 6} 6 L6 {h - 6}"/>\n')
    else:
        frame = f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" fill="{MATERIAL}"/>\n' if material else ""
        body = frame + damper_blades(8, 8, w - 16, h - 16, True)
    return svg(w, h, f'<g{dash}>\n{body}</g>\n')


def end_wall_opening():
    w, h = 46, 300
    return svg(w, h, f'<rect x="10" y="10" width="{w - 20}" height="{h - 20}" fill="white"/>\n'
                     f'<path d="M10 10 L{w - 10} {h - 10} M{w - 10} 10 L10 {h - 10}"/>\n'
                     f'<path d="M{w - 6} 10 L{w - 6} {h - 10}" stroke-width="4"/>\n')


FIXED.update({
    "sallaterale": side_wall_damper(False, False),
    "sallaterale2": side_wall_damper(False, True),
    "sallaterale1": side_wall_damper(True, False),
    "sallaterale3": side_wall_damper(True, True),
    "sallateraleForo": side_wall_damper(False, False, opening=True),
    "sallateraleForo1": side_wall_damper(False, True, opening=True),
    "frontalecentro": svg(24, HEIGHT, damper_blades(4, 20, 16, BODY - 40, True)),
    "serrsupRecForoVert": end_wall_opening(),
    "giuntohi": flexible_joint(110, 14, lying=True),
})


def wheel(on_frame):
    """The heat wheel seen from the side, as wide as high: its casing across both decks, the
    rotor with its hub and the partition between the two air streams."""
    w = HEIGHT
    body = (f'<rect x="1" y="1" width="{w - 2}" height="{BODY - 2}" fill="{CASING}"/>\n'
            f'<line x1="1" y1="{BODY / 2}" x2="{w - 1}" y2="{BODY / 2}" stroke-dasharray="6 4"/>\n'
            f'<rect x="{w / 2 - 14}" y="10" width="28" height="{BODY - 20}" rx="8" fill="white"/>\n'
            f'<circle cx="{w / 2}" cy="{BODY / 2}" r="6" fill="{INK}"/>\n'
            + "".join(f'<line x1="{w / 2 - 14}" y1="{y}" x2="{w / 2 + 14}" y2="{y}"/>\n'
                      for y in range(26, BODY - 14, 16))
            + arrow(16, BODY / 4, w / 2 - 24) + arrow(w - 16, 3 * BODY / 4, w / 2 + 24))
    return svg(w, HEIGHT, body + base(w, on_frame))


FIXED.update({
    "rot1": wheel(False),
    "rot1P": wheel(True),
})


# --- Plate heat exchanger ---------------------------------------------------------------------
# The plate pack stands turned by 45 degrees, drawn 130 % as wide as the row is high and raised
# above the row, with the outdoor-air and exhaust-air dampers on its roof. The return air enters
# low on the left and leaves through the roof's right damper; the outdoor air comes in through the
# left damper and leaves low on the right as supply air. The single-level pictures ("stat1")
# show where the bypass lies: "stat1" in the supply air under the pack, "supdx" in the upper
# right, "infsx" in the lower left, "est" outside the casing on its roof. "stat2" spans both
# levels of the unit, "stat2ByPassEst" with an external bypass. "P" stands on the unit's base
# frame; "R" shows the recirculation damper between the two streams.
PLATE_WIDTH = 260
PACK = "#f6e7c1"
SUPPLY = "#2a7ab8"
EXHAUST = "#b8632a"


def plate_pack(cx, cy, r):
    """The pack seen from the side: a square on its corner, its plates along one diagonal."""
    body = (f'<path d="M{cx} {cy - r} L{cx + r} {cy} L{cx} {cy + r} L{cx - r} {cy} Z" fill="{PACK}"/>\n')
    for i in range(1, 6):
        t = i / 6
        body += (f'<line x1="{cx - r + t * r:.1f}" y1="{cy - t * r:.1f}" x2="{cx + t * r:.1f}" '
                 f'y2="{cy + r - t * r:.1f}" stroke-width="1"/>\n')
    return body


def bypass_box(x, y, w, h):
    """The bypass: a channel with its damper's blades, dashed where the air may pass."""
    blades = "".join(f'<line x1="{x + 3}" y1="{yy}" x2="{x + w - 3}" y2="{yy - 5}"/>\n'
                     for yy in range(int(y) + 9, int(y + h) - 2, 9))
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="white" stroke-dasharray="4 2"/>\n' + blades


def stream(points, colour):
    path = " L".join(f"{x} {y}" for x, y in points)
    (x1, y1), (x2, y2) = points[-2], points[-1]
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    head = (f'M{x2 - 8 * ux - 5 * uy:.1f} {y2 - 8 * uy + 5 * ux:.1f} L{x2} {y2} '
            f'L{x2 - 8 * ux + 5 * uy:.1f} {y2 - 8 * uy - 5 * ux:.1f}')
    return f'<path d="M{path}" stroke="{colour}"/>\n<path d="{head}" stroke="{colour}"/>\n'


def plate(bypass, on_frame, recirculation=False, two_levels=False):
    w = PLATE_WIDTH
    roof = 34 if bypass == "est" else 12
    cx, cy = w / 2, (roof + BODY) / 2
    r = (BODY - roof) / 2 - 8
    body = f'<rect x="1" y="{roof}" width="{w - 2}" height="{BODY - roof}" fill="{CASING}"/>\n'
    if two_levels:
        body += f'<line x1="1" y1="{cy}" x2="{w - 1}" y2="{cy}" stroke-dasharray="6 4"/>\n'
    # the dampers on the roof, outdoor air in on the left, exhaust air out on the right
    body += damper_blades(24, roof - 10, 70, 10, False) + damper_blades(w - 94, roof - 10, 70, 10, False)
    body += plate_pack(cx, cy, r)
    # each stream crosses the pack from one face to the opposite one
    body += stream([(6, cy + r / 2), (cx - r / 2, cy + r / 2), (cx + r / 2, cy - r / 2), (w - 59, roof - 14)],
                   EXHAUST)
    body += stream([(59, roof - 14), (cx - r / 2, cy - r / 2), (cx + r / 2, cy + r / 2), (w - 6, cy + r / 2)],
                   SUPPLY)
    if bypass == "stat1":
        body += bypass_box(cx + r / 2 + 6, cy + r / 2 + 10, 44, BODY - cy - r / 2 - 16)
    elif bypass == "supdx":
        body += bypass_box(w - 54, roof + 8, 44, cy - r / 2 - roof - 16)
    elif bypass == "infsx":
        body += bypass_box(10, cy + r / 2 + 10, 44, BODY - cy - r / 2 - 16)
    elif bypass == "est":
        body += bypass_box(100, 2, w - 200, 24)
    elif bypass == "two":
        body += bypass_box(w - 54, cy + 8, 44, BODY - cy - 16)
    if recirculation:
        # between the return air below and the outdoor air above, left of the pack
        body += damper_blades(14, cy - 12, 40, 24, True)
    return svg(w, HEIGHT, body + base(w, on_frame))


def plates():
    pictures = {}
    for name, bypass in (("stat1", "stat1"), ("stat1supdx", "supdx"), ("stat1infsx", "infsx"),
                         ("stat1est", "est")):
        pictures[name] = plate(bypass, False)
        pictures[name + "P"] = plate(bypass, True)
        pictures[name + "R"] = plate(bypass, False, recirculation=True)
    pictures["stat2"] = plate("two", False, two_levels=True)
    pictures["stat2P"] = plate("two", True, two_levels=True)
    pictures["stat2ByPassEst"] = plate("est", False, two_levels=True)
    pictures["stat2ByPassEstP"] = plate("est", True, two_levels=True)
    return pictures


FIXED.update(plates())


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, text in {**SECTIONS, **FIXED, **chambers()}.items():
        (OUT / f"{name}.svg").write_text(text)


if __name__ == "__main__":
    main()
