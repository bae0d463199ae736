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
    "dashed": [e.dxf.linetype for e in msp.query("LINE") if e.dxf.linetype == "DASHED"],
    "texts": [ezdxf.decode_dxf_unicode(e.dxf.text) for e in msp.query("TEXT")],
    "xdata": [[list(tag) for tag in e.get_xdata("ZEF")] for e in msp if e.has_xdata("ZEF")],
}
if len(sys.argv) > 2:
    result["png"] = draw(doc, sys.argv[2])
print(json.dumps(result))
