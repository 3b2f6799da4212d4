#!/usr/bin/env python3
"""Writes the example hulls of examples/ from a few principal dimensions.

Each hull is laid out here, line by line and section by section, so that the examples are our own
designs and can be regenerated or varied. The output is a level-8 hull data file."""
import math
import os
import sys


def write_hull(path, *, displacement, lcg, vcg, units, stem_line, transom_height,
               transom_angle, points_between_sections, xs, lines, extents, tanks=(),
               stem_radii=None, transom_radius=0.0, line_count=None):
    """lines: list of rows, each a list per section of (y, z, yc, zc)."""
    n = len(lines)
    line_count = line_count or n
    out = [f"{displacement:g} {lcg:g} {vcg:g} {units + 1} {n} {stem_line + 1} "
           f"{transom_height:g} {transom_angle:g} 5 {points_between_sections}"]
    for s, x in enumerate(xs):
        out.append(f"{x:g}")
        for row in lines:
            out.append("  " + " ".join(f"{v:g}" for v in row[s]))
    for _ in range(2):  # natural spline ends
        out.append("0")
        for _row in lines:
            out.append("  0 0 0 0")
    out.append("LINE EXTENTS, TANKS, STEM RADII, TRANSOM RADIUS")
    for first, last in extents:
        out.append(f"{first} {last}")
    out.append(str(len(tanks)))
    # Record 0 holds the hull lines; with tanks, one record per tank follows, the last giving n.
    firsts = [line_count] + [t["first_line"] for t in tanks[1:]] + ([n] if tanks else [])
    for k, first in enumerate(firsts):
        t = tanks[k] if k < len(tanks) else {"side": 0, "kind": 0, "fill": 1, "sg": 1}
        out.append(f"{first} {t['side']} {t['kind']} {t['fill']:g} {t['sg']:g}")
    radii = stem_radii or [0.0] * line_count
    out.extend(f"{r:g}" for r in radii)
    out.append(f"{transom_radius:g}")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def planing(path):
    """A 9 m hard-chine planing hull: sheer, chine, keel; straight sections, deep-vee forward."""
    xs = [0.0, 1.5, 3.0, 4.5, 6.0, 7.5, 9.0]
    rake = 1.2  # the stem's overhang of the sheer ahead of section 0
    sheer, chine, keel = [], [], []
    for s, x in enumerate(xs):
        t = x / xs[-1]
        beam = 1.45 * math.sqrt(min(1.0, 0.25 + 1.6 * t)) if s else rake
        sheer.append((beam if s else rake, -0.9 + 0.25 * t, 0.0, 0.0))
        chine_y = 1.35 * math.sqrt(min(1.0, 0.15 + 1.7 * t))
        chine.append((chine_y if s else 0.45, 0.05 - 0.15 * t if s else -0.2, 0.0, 1.0 if s == 0 else 0.0))
        keel.append((0.0, 0.55 - 0.25 * t if s else 0.35, 0.0, 1.0 if s == 0 else 0.0))
    write_hull(path, displacement=4.2, lcg=5.6, vcg=-0.1, units=1, stem_line=2,
               transom_height=0.0, transom_angle=0.0, points_between_sections=2, xs=xs,
               lines=[sheer, chine, keel], extents=[(0, 6)] * 3)


def displacement_hull(path):
    """A 30 m round-bilge displacement hull with a knuckle line that dies out aft."""
    xs = [0.0, 3.0, 6.0, 9.0, 12.0, 15.0, 18.0, 21.0, 24.0, 27.0, 30.0]
    half_beam, depth, draft = 3.6, 4.2, 2.6
    lines = [[] for _ in range(5)]
    for s, x in enumerate(xs):
        t = x / xs[-1]
        fullness = math.sin(math.pi * min(1.0, 0.08 + 0.95 * t)) ** 0.6 if s else 0.0
        aft = max(0.0, (t - 0.7) / 0.3)
        width = half_beam * max(fullness, 0.55 if t > 0.5 else 0.0)
        sheer_z = -depth + draft + 0.6 * (1 - t) ** 2
        if s == 0:
            lines[0].append((2.4, sheer_z, 0.0, 0.0))
            lines[1].append((1.9, -0.9, 0.0, 1.0))
            lines[2].append((1.2, 0.6, 0.0, 1.0))
            lines[3].append((0.6, 1.6, 0.0, 1.0))
            lines[4].append((0.0, draft, 0.0, 1.0))
            continue
        lines[0].append((width * 1.02, sheer_z, 0.0, 0.0))
        lines[1].append((width, -0.9, 0.0, 0.5))
        lines[2].append((width * 0.96, 0.6 + 0.4 * aft, 0.4, 0.5))
        lines[3].append((width * 0.7, 1.9 - 0.3 * aft, 0.9, 0.4))
        lines[4].append((0.0, draft - 0.9 * aft, 0.8, 0.1))
    extents = [(0, 10), (0, 8), (0, 10), (0, 10), (0, 10)]
    write_hull(path, displacement=190.0, lcg=15.8, vcg=0.3, units=1, stem_line=4,
               transom_height=0.0, transom_angle=0.0, points_between_sections=1, xs=xs,
               lines=lines, extents=extents, stem_radii=[0.3, 0.2, 0.0, 0.0, 0.0])


def transom_tank(path):
    """A 12 m motor-sailer with a raked, curved transom and one fuel tank in the bilge."""
    xs = [0.0, 2.0, 4.0, 6.0, 8.0, 10.0, 12.0]
    hull_lines = [[] for _ in range(4)]
    for s, x in enumerate(xs):
        t = x / xs[-1]
        b = 1.9 * math.sin(math.pi * min(1.0, 0.12 + 0.75 * t)) ** 0.5
        if s == 0:
            rows = [(1.6, -1.2, 0.0, 0.0), (1.0, -0.2, 0.0, 1.0), (0.4, 0.5, 0.0, 1.0), (0.0, 1.0, 0.0, 1.0)]
        else:
            rows = [(b, -1.2 + 0.3 * t, 0.0, 0.0), (b * 0.97, -0.2, 0.3, 0.6),
                    (b * 0.6, 0.55, 0.5, 0.3), (0.0, 1.1 - 0.5 * t, 0.4, 0.0)]
        for row, values in zip(hull_lines, rows):
            row.append(values)
    # The tank: two lines of its own between sections 3 and 5, a box in the bilge.
    tank_top, tank_bottom = [], []
    for s, _x in enumerate(xs):
        tank_top.append((0.8, 0.1, 0.0, 0.0))
        tank_bottom.append((0.4, 0.5, 0.0, 0.0))
    lines = hull_lines + [tank_top, tank_bottom]
    extents = [(0, 6)] * 4 + [(3, 5), (3, 5)]
    tanks = [{"first_line": 4, "side": 1, "kind": 2, "fill": 80.0, "sg": 0.84}]
    write_hull(path, displacement=14.5, lcg=6.4, vcg=0.0, units=1, stem_line=3,
               transom_height=0.3, transom_angle=25.0, points_between_sections=1, xs=xs,
               lines=lines, extents=extents, tanks=tanks, line_count=4,
               stem_radii=[0.15, 0.1, 0.0, 0.0], transom_radius=2.5)


if __name__ == "__main__":
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "examples")
    planing(os.path.join(folder, "planing.hud"))
    displacement_hull(os.path.join(folder, "trawler.hud"))
    transom_tank(os.path.join(folder, "sailer.hud"))
