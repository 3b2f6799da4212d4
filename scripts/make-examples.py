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


def section_controls(points, shapes):
    """The (yc, zc) of every line at one section, so that each segment (from line j up to line
    j-1) is the parabola the program draws with the given control point, or straight.

    points: (y, z) of the lines from the top down. shapes[j] for j >= 1: None for a straight
    segment, else the height z of the control point; the control's y then follows from the
    tangent of the segment above (yc = 0), so that the section turns smoothly at every line.
    The program's rule: Z = zc*dz, Y = dy + yc - (t_y/t_z)*(dz - Z), control (y_j + Y, z_j - Z),
    and the next segment carries the tangent (2Y, 2Z)."""
    out = [(0.0, 0.0)]
    ty, tz = 0.0, 1.0
    for j in range(1, len(points)):
        (yu, zu), (yj, zj) = points[j - 1], points[j]
        dy, dz = yu - yj, zj - zu
        if shapes[j] is None:
            out.append((0.0, 1.0))
            if dy or dz:
                ty, tz = dy, dz
            continue
        big_z = zj - shapes[j]
        big_y = dy - (ty / tz) * (dz - big_z) if tz else dy
        out.append((0.0, big_z / dz if dz else 0.0))
        if big_y or big_z:
            ty, tz = 2 * big_y, 2 * big_z
    return out


def bilge_controls(z_top, z_keel, angle):
    """Heights of the control points of two parabolas that follow a quarter ellipse from its top
    (vertical tangent, z_top) through the point at `angle` degrees down to the keel (horizontal
    tangent): the tangent intersections of each arc."""
    a = math.radians(angle)
    c = z_keel - z_top
    upper = z_top + c * math.sin(a / 2) / math.cos(a / 2)
    return upper, z_keel


def stem_row(heights, rake):
    """Section 0: each line's offset forward of section 0 on a straight raked stem, from `rake` at
    the top line to 0 at the bottom one; straight segments between the lines."""
    top, bottom = heights[0], heights[-1]
    rows = []
    for k, z in enumerate(heights):
        offset = rake * (bottom - z) / (bottom - top)
        rows.append((offset, z, 0.0, 0.0 if k == 0 else 1.0))
    return rows


def planing(path):
    """A 9 m hard-chine planing hull: sheer, chine, keel; straight topsides and bottom, the deadrise
    easing from a deep vee forward to a flat run aft."""
    xs = [0.0, 1.5, 3.0, 4.5, 6.0, 7.5, 9.0]
    sheer, chine, keel = [], [], []
    for s, x in enumerate(xs):
        t = x / xs[-1]
        heights = [-0.95 + 0.25 * t, 0.05 - 0.15 * t, 0.55 - 0.25 * t]
        if s == 0:
            rows = stem_row(heights, 1.2)
        else:
            sheer_y = 1.45 * math.sqrt(1.0 - 0.75 * (1.0 - t) ** 3)
            chine_y = 1.35 * math.sqrt(1.0 - 0.85 * (1.0 - t) ** 3)
            points = [(sheer_y, heights[0]), (chine_y, heights[1]), (0.0, heights[2])]
            controls = section_controls(points, [None, None, None])
            rows = [(y, z, yc, zc) for (y, z), (yc, zc) in zip(points, controls)]
        for row, values in zip((sheer, chine, keel), rows):
            row.append(values)
    write_hull(path, displacement=4.2, lcg=5.6, vcg=-0.1, units=1, stem_line=2,
               transom_height=0.0, transom_angle=0.0, points_between_sections=2, xs=xs,
               lines=[sheer, chine, keel], extents=[(0, 6)] * 3)


def waterline_breadth(t, half_beam, entrance, stern_fraction):
    """A fair waterplane: a parabolic entrance up to `entrance` of the length, parallel middle
    body, and a parabolic run aft down to `stern_fraction` of the half beam at the transom."""
    if t < entrance:
        return half_beam * (1.0 - (1.0 - t / entrance) ** 2)
    run = max(0.0, (t - 0.6) / 0.4)
    return half_beam * (1.0 - (1.0 - stern_fraction) * run ** 2)


def displacement_hull(path):
    """A 30 m round-bilge displacement hull: flared topsides with a rubbing strake that ends short
    of the transom stern, a round bilge, and a keel that rises aft."""
    xs = [3.0 * k for k in range(11)]
    half_beam, draft = 3.6, 2.6
    lines = [[] for _ in range(5)]
    for s, x in enumerate(xs):
        t = x / xs[-1]
        run = max(0.0, (t - 0.6) / 0.4)
        z_sheer = -1.0 - 0.8 * (1.0 - t) ** 2
        z_strake = z_sheer + 0.5
        z_bilge = 0.4
        z_keel = draft - 0.9 * run ** 2
        z_turn = z_bilge + (z_keel - z_bilge) * math.sin(math.radians(45))
        heights = [z_sheer, z_strake, z_bilge, z_turn, z_keel]
        if s == 0:
            rows = stem_row(heights, 2.4)
        else:
            b_w = waterline_breadth(t, half_beam, 0.45, 0.7)
            b_s = b_w + 0.05 + 0.25 * (1.0 - t) ** 2
            # The strake lies on the straight topsides from the sheer to the top of the bilge.
            f = (z_strake - z_sheer) / (z_bilge - z_sheer)
            points = [(b_s, z_sheer), (b_s + f * (b_w - b_s), z_strake), (b_w, z_bilge),
                      (b_w * math.cos(math.radians(45)), z_turn), (0.0, z_keel)]
            upper, lower = bilge_controls(z_bilge, z_keel, 45)
            controls = section_controls(points, [None, None, None, upper, lower])
            rows = [(y, z, yc, zc) for (y, z), (yc, zc) in zip(points, controls)]
        for row, values in zip(lines, rows):
            row.append(values)
    extents = [(0, 10), (0, 8), (0, 10), (0, 10), (0, 10)]
    write_hull(path, displacement=190.0, lcg=15.8, vcg=0.3, units=1, stem_line=4,
               transom_height=0.0, transom_angle=0.0, points_between_sections=1, xs=xs,
               lines=lines, extents=extents, stem_radii=[0.3, 0.2, 0.0, 0.0, 0.0])


def transom_tank(path):
    """A 12 m motor-sailer: flared topsides, a round bilge into a shallow canoe body, a raked and
    curved transom, and one fuel tank in the bilge on one side."""
    xs = [0.0, 2.0, 4.0, 6.0, 8.0, 10.0, 12.0]
    hull_lines = [[] for _ in range(4)]
    for s, x in enumerate(xs):
        t = x / xs[-1]
        z_sheer = -1.0 - 0.25 * (1.0 - t) ** 2
        z_topside = -0.3
        z_bilge = 0.15
        z_keel = 0.95 - 0.35 * t ** 2
        heights = [z_sheer, z_topside, z_bilge, z_keel]
        if s == 0:
            rows = stem_row(heights, 1.6)
        else:
            b_w = waterline_breadth(t, 1.9, 0.5, 0.55)
            b_s = b_w + 0.1 + 0.15 * (1.0 - t) ** 2
            f = (z_topside - z_sheer) / (z_bilge - z_sheer)
            points = [(b_s, z_sheer), (b_s + f * (b_w - b_s), z_topside), (b_w, z_bilge), (0.0, z_keel)]
            controls = section_controls(points, [None, None, None, z_keel])
            rows = [(y, z, yc, zc) for (y, z), (yc, zc) in zip(points, controls)]
        for row, values in zip(hull_lines, rows):
            row.append(values)
    # The tank: a box in the bilge between sections 3 and 5, 0.4 wide and 0.35 high, its four
    # straight sides going round inboard, bottom, outboard, top as Add tank makes them.
    corners = [(0.3, 0.35), (0.7, 0.35), (0.7, 0.0), (0.3, 0.0)]
    tank_lines = [[(y, z, 0.0, 1.0) for _ in xs] for y, z in corners]
    lines = hull_lines + tank_lines
    extents = [(0, 6)] * 4 + [(3, 5)] * 4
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
