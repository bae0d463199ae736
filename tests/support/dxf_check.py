"""Reads a DXF file with ezdxf, an outside reader, and prints what it found as JSON.

Usage: dxf_check.py FILE [PNG]. Exits 77 when ezdxf is missing; with PNG, also draws the file
with ezdxf's drawing add-on when matplotlib is there ("png": false otherwise).
"""
import json
import sys

try:
    import ezdxf
except ImportError:
    sys.exit(77)


def counts(entities):
    found = {}
    for entity in entities:
        found[entity.dxftype()] = found.get(entity.dxftype(), 0) + 1
    return found


def style_overrides(entity):
    """The dimension variables an entity's "ACAD" extended data overrides, by group code."""
    if not entity.has_xdata("ACAD"):
        return {}
    values = {}
    code = None
    for tag in entity.get_xdata("ACAD"):
        if tag.code == 1070 and code is None:
            code = tag.value
        elif tag.code in (1040, 1070) and code is not None:
            values[code] = tag.value
            code = None
    return values


def extents(msp):
    """The box round the model space as ezdxf measures it, [[xmin, ymin], [xmax, ymax]]."""
    from ezdxf import bbox
    box = bbox.extents(msp)
    if not box.has_data:
        return []
    return [[box.extmin.x, box.extmin.y], [box.extmax.x, box.extmax.y]]


def placed_texts(msp):
    """The texts the model space's block references place, as ezdxf lays them out in the world:
    each one's text, the box it covers and whether it reads forwards (its letters not mirrored
    and its line not running leftwards)."""
    from ezdxf import disassemble
    found = []
    for insert in msp.query("INSERT"):
        entities = disassemble.recursive_decompose(insert.virtual_entities())
        for primitive in disassemble.to_primitives(e for e in entities if e.dxftype() == "TEXT"):
            corners = list(primitive.vertices())[:4]
            if len(corners) < 4:
                continue
            along, up = corners[1] - corners[0], corners[3] - corners[0]
            forwards = along.x * up.y - along.y * up.x > 0 and along.x > 0
            xs, ys = [c.x for c in corners], [c.y for c in corners]
            found.append({"text": ezdxf.decode_dxf_unicode(primitive.entity.dxf.text), "block": insert.dxf.name,
                          "box": [[min(xs), min(ys)], [max(xs), max(ys)]], "forwards": forwards})
    return found


def draw(doc, png):
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
        from ezdxf.addons.drawing import Frontend, RenderContext
        from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    except ImportError:
        return False
    figure = plt.figure(figsize=(16, 10))
    axes = figure.add_axes([0, 0, 1, 1])
    Frontend(RenderContext(doc), MatplotlibBackend(axes)).draw_layout(doc.modelspace(), finalize=True)
    figure.savefig(png, dpi=100, facecolor="white")
    return True


doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
msp = doc.modelspace()
result = {
    "version": doc.dxfversion,
    "audit_errors": [str(error.message) for error in auditor.errors],
    "audit_fixes": [str(fix.message) for fix in auditor.fixes],
    "extents": {"header": [list(doc.header.get("$EXTMIN", (0, 0, 0)))[:2], list(doc.header.get("$EXTMAX", (0, 0, 0)))[:2]],
                "found": extents(msp)},
    "layers": {layer.dxf.name: {"color": layer.get_color(), "on": layer.is_on()} for layer in doc.layers},
    "linetypes": [linetype.dxf.name for linetype in doc.linetypes],
    "styles": [style.dxf.name for style in doc.styles],
    "blocks": {block.name: counts(block) for block in doc.blocks
               if not block.name.startswith("*")},
    "modelspace": counts(msp),
    "inserts": [{"name": e.dxf.name, "x": e.dxf.insert.x, "y": e.dxf.insert.y, "xscale": e.dxf.xscale,
                 "yscale": e.dxf.yscale, "rotation": e.dxf.rotation} for e in msp.query("INSERT")],
    "dimensions": [{"measurement": e.get_measurement(), "text": e.dxf.text, "type": e.dimtype,
                    "block": e.dxf.geometry, "block_entities": counts(doc.blocks.get(e.dxf.geometry))}
                   for e in msp.query("DIMENSION")],
    "hatches": [{"pattern": e.dxf.pattern_name, "solid": e.dxf.solid_fill, "scale": e.dxf.pattern_scale,
                 "lines": len(e.pattern.lines) if e.pattern else 0} for e in msp.query("HATCH")],
    "leaders": [{"arrow_size": style_overrides(e).get(41), "text_height": e.dxf.text_height,
                 "text_width": e.dxf.text_width} for e in msp.query("LEADER")],
    "dashed": [e.dxf.linetype for e in msp.query("LINE") if e.dxf.linetype == "DASHED"],
    "texts": [ezdxf.decode_dxf_unicode(e.dxf.text) for e in msp.query("TEXT")],
    "placed_texts": placed_texts(msp),
    "xdata": [[list(tag) for tag in e.get_xdata("ZEF")] for e in msp if e.has_xdata("ZEF")],
}
if len(sys.argv) > 2:
    result["png"] = draw(doc, sys.argv[2])
print(json.dumps(result))
