#!/usr/bin/env python3
"""Compares the layout of two screenshots of the same window or gallery, drawn by two platforms whose
text may differ by font: the filled shapes (fields, cards, buttons, the preview, bars) must be the same,
each within TOLERANCE pixels on every edge, and none may be missing on either side.

The shapes are found with ImageMagick: every pixel that differs from the background (the colour most
pixels have) is marked; an opening with a 7x7 square removes whatever is thinner than that, which is every
glyph stroke and one-pixel outline, and leaves the filled shapes; connected components give each shape's
box. Screenshots are trimmed of the screen around the window first; boxes are compared relative to the bounding box of all shapes, so a window placed elsewhere on the
screen compares the same. A control that moved, grew or vanished changes a box and fails the comparison;
text in another face does not.

    compare-layout.py A.png B.png [--tolerance N] [--common-height]
Prints the boxes that do not match and exits 1 when any does.
"""
import argparse
import re
import subprocess
import sys

MIN_AREA = 150  # smaller components are specks the opening left of large glyphs


def convert(*args):
    return subprocess.run(["convert", *args], check=True, capture_output=True, text=True).stdout


def background(png, crop):
    # The commonest colour: the window's or the gallery's ground.
    hist = convert(png, *crop, "-format", "%c", "histogram:info:-")
    best, count = None, -1
    for line in hist.splitlines():
        m = re.match(r"\s*(\d+):.*?(#[0-9A-Fa-f]{6})", line)
        if m and int(m.group(1)) > count:
            best, count = m.group(2), int(m.group(1))
    return best


def boxes(png, crop):
    bg = background(png, crop)
    out = convert(png, *crop, "+repage", "-fuzz", "3%", "-fill", "black", "-opaque", bg, "-fill", "white",
                  "+opaque", "black", "-morphology", "Open", "Square:3",
                  "-define", "connected-components:verbose=true",
                  "-define", "connected-components:area-threshold=%d" % MIN_AREA,
                  "-connected-components", "8", "null:")
    found = []
    for line in out.splitlines():
        m = re.match(r"\s*\d+: (\d+)x(\d+)\+(\d+)\+(\d+) [\d.]+,[\d.]+ (\d+) (\S+)", line)
        if not m:
            continue
        w, h, x, y, area = (int(m.group(i)) for i in range(1, 6))
        colour = m.group(6)
        if area < MIN_AREA or colour.startswith(("gray(0)", "srgb(0,0,0)", "#000000", "black")):
            continue
        found.append((x, y, x + w, y + h))
    if not found:
        return []
    left = min(b[0] for b in found)
    top = min(b[1] for b in found)
    return sorted((x0 - left, y0 - top, x1 - left, y1 - top) for x0, y0, x1, y1 in found)


def near(a, b, tol):
    return all(abs(p - q) <= tol for p, q in zip(a, b))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("a")
    ap.add_argument("b")
    ap.add_argument("--tolerance", type=int, default=2)
    ap.add_argument("--common-height", action="store_true",
                    help="compare only the height both share (a page whose height follows its text)")
    args = ap.parse_args()
    # The screen around a window (the display server's black root) is trimmed away first.
    crop = ["-trim", "+repage"]
    if args.common_height:
        h = min(int(convert(f, "-format", "%h", "info:")) for f in (args.a, args.b))
        crop = ["-crop", "x%d+0+0" % h, "+repage"]
    a, b = boxes(args.a, crop), boxes(args.b, crop)
    only_a = [x for x in a if not any(near(x, y, args.tolerance) for y in b)]
    only_b = [y for y in b if not any(near(y, x, args.tolerance) for x in a)]
    print("%s: %d shapes, %s: %d shapes, %d and %d without a match within %d px" % (
        args.a, len(a), args.b, len(b), len(only_a), len(only_b), args.tolerance))
    for name, rest in ((args.a, only_a), (args.b, only_b)):
        for x0, y0, x1, y1 in rest:
            print("  only in %s: %dx%d at %d,%d" % (name, x1 - x0, y1 - y0, x0, y0))
    return 1 if (only_a or only_b or not a) else 0


if __name__ == "__main__":
    sys.exit(main())
