#!/usr/bin/python3
"""Bakes the SVG drawings of content/art into the PNG pictures that the game loads.

usage: bake_art.py SOURCE_DIR OUTPUT_DIR

Besides the PNGs it writes OUTPUT_DIR/pictures.txt, one picture a line:
    name  left top width height  slice-left slice-top slice-right slice-bottom
in drawing units, with the pivot as the origin and y pointing down. docs/content.md describes the drawings.
"""

import copy
import io
import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from PIL import Image

SVG = "{http://www.w3.org/2000/svg}"
SHARED_TAGS = {SVG + "defs", SVG + "style"}
ElementTree.register_namespace("", SVG[1:-1])
ElementTree.register_namespace("xlink", "http://www.w3.org/1999/xlink")


class DrawingError(Exception):
    pass


def numbers(text):
    return [float(word) for word in re.findall(r"-?\d*\.?\d+", text)]


def render(root, elements, box, scale):
    """The given elements alone, as seen through box."""
    document = ElementTree.Element(root.tag, root.attrib)
    document.set("viewBox", " ".join(map(str, box)))
    document.set("width", str(max(1, round(box[2] * scale))))
    document.set("height", str(max(1, round(box[3] * scale))))
    document.set("preserveAspectRatio", "none")
    document.extend(elements)
    done = subprocess.run(["rsvg-convert"], input=ElementTree.tostring(document), capture_output=True)
    if done.returncode:
        raise DrawingError(done.stderr.decode().strip())
    return Image.open(io.BytesIO(done.stdout)).convert("RGBA")


def render_piece(root, piece, scale):
    """One piece of a sheet and its box around its pivot."""
    placement = piece.get("transform", "translate(0 0)")
    if not re.fullmatch(r"\s*translate\([^)]*\)\s*", placement):
        raise DrawingError(f"piece {piece.get('id')} may only be translated; transform a group inside it")
    pivot_x, pivot_y = (numbers(placement) + [0])[:2]
    piece = copy.copy(piece)
    piece.attrib = {key: value for key, value in piece.attrib.items() if key != "transform"}

    # The other pieces stay reachable for <use>, without being drawn.
    others = ElementTree.Element(SVG + "defs")
    others.extend(e for e in root if e.tag not in SHARED_TAGS and e.get("id") != piece.get("id"))
    elements = [e for e in root if e.tag in SHARED_TAGS] + [others, piece]
    if piece.get("data-box"):
        box = numbers(piece.get("data-box"))
        return render(root, elements, box, scale), box

    left, top, width, height = numbers(root.get("viewBox"))
    left, top = math.floor((left - pivot_x) * scale) / scale, math.floor((top - pivot_y) * scale) / scale
    sheet = [left, top, math.ceil(width * scale) / scale, math.ceil(height * scale) / scale]
    image = render(root, elements, sheet, scale)
    ink = image.getchannel("A").getbbox()
    if not ink:
        raise DrawingError(f"piece {piece.get('id')} draws nothing inside the sheet")
    # A clear rim keeps the edges smooth when the piece is turned.
    x0, y0, x1, y1 = ink[0] - 1, ink[1] - 1, ink[2] + 1, ink[3] + 1
    box = [left + x0 / scale, top + y0 / scale, (x1 - x0) / scale, (y1 - y0) / scale]
    return image.crop((x0, y0, x1, y1)), box


def pictures_of(source, name):
    root = ElementTree.parse(source).getroot()
    scale = float(root.get("data-scale", 1))
    pieces = [e for e in root if "piece" in e.get("class", "").split()]
    if not pieces:
        box = numbers(root.get("viewBox"))
        yield name, render(root, list(root), box, scale), box, root.get("data-slice")
    for piece in pieces:
        image, box = render_piece(root, piece, float(piece.get("data-scale", scale)))
        yield f"{name}/{piece.get('id')}", image, box, piece.get("data-slice")


def bake(source, name, output):
    """The index lines of one drawing, which is baked again only when it has changed."""
    listing = output / f"{name}.list"
    if listing.exists() and listing.stat().st_mtime > max(source.stat().st_mtime, os.stat(__file__).st_mtime):
        return listing.read_text()
    lines = ""
    try:
        for picture, image, box, slices in pictures_of(source, name):
            target = output / f"{picture}.png"
            target.parent.mkdir(parents=True, exist_ok=True)
            image.save(target, compress_level=3)
            borders = (numbers(slices or "0") * 4)[:4]
            lines += " ".join([picture] + [f"{n:g}" for n in box + borders]) + "\n"
    except (DrawingError, ElementTree.ParseError) as error:
        raise DrawingError(f"{source}: {error}") from None
    listing.write_text(lines)
    return lines


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sources, output = Path(sys.argv[1]), Path(sys.argv[2])
    output.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        jobs = [pool.submit(bake, path, path.relative_to(sources).with_suffix("").as_posix(), output)
                for path in sorted(sources.rglob("*.svg"))]
        try:
            index = "".join(job.result() for job in jobs)
        except DrawingError as error:
            sys.exit(str(error))
    (output / "pictures.txt").write_text(index)


if __name__ == "__main__":
    main()
