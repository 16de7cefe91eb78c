"""Loads a DXF file with ezdxf's document loader and prints what it found as JSON."""
import json
import sys

import ezdxf


def point(v):
    return [round(v[0], 9), round(v[1], 9)]


def text(value):
    # Release-12 text carries characters outside ASCII as \U+XXXX escapes; ezdxf's own decoder reads them.
    return ezdxf.decode_dxf_unicode(value)


def describe(e):
    kind = e.dxftype()
    out = {"type": kind, "layer": text(e.dxf.layer)}
    if kind == "LINE":
        out["points"] = [point(e.dxf.start), point(e.dxf.end)]
    elif kind in ("CIRCLE", "ARC"):
        out["points"] = [point(e.dxf.center)]
        out["r"] = e.dxf.radius
        if kind == "ARC":
            out["angles"] = [e.dxf.start_angle, e.dxf.end_angle]
    elif kind == "POLYLINE":
        out["points"] = [point(p) for p in e.points()]
        out["closed"] = e.is_closed
    elif kind == "TEXT":
        out["points"] = [point(e.dxf.insert)]
        out["text"] = text(e.dxf.text)
        out["height"] = e.dxf.height
    elif kind == "ELLIPSE":
        out["points"] = [point(e.dxf.center), point(e.dxf.major_axis)]
        out["ratio"] = e.dxf.ratio
    elif kind == "POINT":
        out["points"] = [point(e.dxf.location)]
    return out


doc = ezdxf.readfile(sys.argv[1])
print(
    json.dumps(
        {
            "version": doc.dxfversion,
            "layers": [[text(l.dxf.name), l.dxf.color] for l in doc.layers],
            "entities": [describe(e) for e in doc.modelspace()],
        }
    )
)
