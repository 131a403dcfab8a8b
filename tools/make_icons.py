#!/usr/bin/python3
"""Draws the application icon from one 32x32 pixel design and writes it as

  resources/icons/stelvaro.ico                      32x32, 16 colours, AND mask
  resources/icons/hicolor/{32x32,48x48,128x128}/apps/org.stelvaro.Stelvaro.png
  resources/icons/hicolor/scalable/apps/org.stelvaro.Stelvaro.svg
  resources/icons/web/stelvaro-{192,512}.png        the page's, as the design
  resources/icons/web/stelvaro-maskable-512.png     on an opaque field, inside
  resources/icons/web/apple-touch-icon.png          the mask's safe circle (180x180)

Usage: tools/make_icons.py [OUTPUT_DIR]   (default: resources/icons)

Standard library only, and deterministic: re-running gives the same bytes.
"""

import pathlib
import struct
import sys
import zlib

SIZE = 32

# The standard 16-colour Windows (VGA) palette, in index order.
VGA_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
DARK_RED = 1
SILVER = 7
RED = 9

# Hand-drawn 8x12 glyphs with two-pixel strokes, so every size stays bold.
GLYPHS = {
    "S": [
        ".#######",
        "########",
        "##......",
        "##......",
        "##......",
        "#######.",
        ".#######",
        "......##",
        "......##",
        "......##",
        "########",
        "#######.",
    ],
    "T": [
        "########",
        "########",
    ] + ["...##..."] * 10,
    "V": [
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        ".##..##.",
        ".##..##.",
        ".##..##.",
        "..####..",
        "..####..",
        "...##...",
    ],
    "3": [
        "#######.",
        "########",
        "......##",
        "......##",
        "......##",
        "..######",
        "..######",
        "......##",
        "......##",
        "......##",
        "########",
        "#######.",
    ],
    "0": [
        ".######.",
        "########",
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        "##....##",
        "########",
        ".######.",
    ],
    ".": [".."] * 10 + ["##", "##"],
}


def stamp(canvas, text, left, top, gap):
    """Writes text in red onto the index canvas, glyph by glyph."""
    x = left
    for ch in text:
        glyph = GLYPHS[ch]
        for dy, row in enumerate(glyph):
            for dx, cell in enumerate(row):
                if cell == "#":
                    canvas[top + dy][x + dx] = RED
        x += max(len(row) for row in glyph) + gap


def text_width(text, gap):
    return sum(max(len(r) for r in GLYPHS[c]) for c in text) + gap * (len(text) - 1)


def design():
    """The one source design: palette indices, None where transparent.

    The short name on top, the version below, each line centred; a dark red
    drop shadow one pixel down and right lifts the lettering off light panels.
    """
    letters = [[None] * SIZE for _ in range(SIZE)]
    stamp(letters, "STV", (SIZE - text_width("STV", 2)) // 2, 2, 2)
    stamp(letters, "3.0", (SIZE - text_width("3.0", 2)) // 2, 18, 2)
    image = [[None] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if letters[y][x] is not None:
                image[y][x] = RED
            elif x > 0 and y > 0 and letters[y - 1][x - 1] is not None:
                image[y][x] = DARK_RED
    return image


# --- ICO -------------------------------------------------------------------

def write_ico(image, path):
    width = height = SIZE
    xor_stride = width // 2                  # 4 bits a pixel; 16 bytes, already a multiple of 4
    and_stride = ((width + 31) // 32) * 4    # 1 bit a pixel, rows padded to 32 bits
    xor = bytearray()
    mask = bytearray()
    for y in reversed(range(height)):        # DIB rows run bottom-up
        row = image[y]
        for x in range(0, width, 2):
            # Transparent pixels are black in the colour plane so that old
            # renderers, which AND then XOR, leave the background untouched.
            hi = row[x] if row[x] is not None else 0
            lo = row[x + 1] if row[x + 1] is not None else 0
            xor.append(hi << 4 | lo)
        bits = bytearray(and_stride)
        for x in range(width):
            if row[x] is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in VGA_PALETTE)
    # Height counts the colour plane and the mask together.
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    image_data = header + palette + bytes(xor) + bytes(mask)
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width, height, 16, 0, 1, 4, len(image_data), 6 + 16)
    path.write_bytes(icondir + entry + image_data)


# --- PNG -------------------------------------------------------------------

def scaled(image, size):
    """The design redrawn at another size: each source pixel's edges land on
    the nearest target pixel edge, so strokes stay solid with no blur."""
    edges = [(i * size + SIZE // 2) // SIZE for i in range(SIZE + 1)]
    out = [[None] * size for _ in range(size)]
    for sy in range(SIZE):
        for sx in range(SIZE):
            index = image[sy][sx]
            if index is None:
                continue
            for y in range(edges[sy], edges[sy + 1]):
                for x in range(edges[sx], edges[sx + 1]):
                    out[y][x] = index
    return out


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def write_png(image, path):
    size = len(image)
    raw = bytearray()
    for row in image:
        raw.append(0)                        # filter: none
        for index in row:
            if index is None:
                raw += b"\0\0\0\0"
            else:
                raw += bytes(VGA_PALETTE[index]) + b"\xff"
    ihdr = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)   # 8-bit RGBA
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) +
                     png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + png_chunk(b"IEND", b""))


def write_indexed_png(image, path):
    """The same picture with the palette's indices for pixels (index 16 is
    transparent): a large icon in a few hundred bytes."""
    size = len(image)
    raw = bytearray()
    above = None
    for row in image:
        line = bytes(16 if index is None else index for index in row)
        # A row like the one above as "up" (all zeros), any other as it is.
        raw += b"\2" + bytes(size) if line == above else b"\0" + line
        above = line
    palette = b"".join(bytes(colour) for colour in VGA_PALETTE) + b"\0\0\0"
    alpha = b"\xff" * 16 + b"\0"
    ihdr = struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)   # 8-bit palette indices
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) + png_chunk(b"PLTE", palette) +
                     png_chunk(b"tRNS", alpha) + png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                     png_chunk(b"IEND", b""))


# --- SVG -------------------------------------------------------------------

def write_svg(image, path):
    """One rect per run of equal pixels, runs merged down while they repeat."""
    rects = []
    open_runs = {}                           # (x, width, index) -> [y, height]
    for y in range(SIZE + 1):
        runs = set()
        if y < SIZE:
            x = 0
            while x < SIZE:
                index = image[y][x]
                start = x
                while x < SIZE and image[y][x] == index:
                    x += 1
                if index is not None:
                    runs.add((start, x - start, index))
        for key in list(open_runs):
            if key not in runs:
                top, height = open_runs.pop(key)
                rects.append((key[2], key[0], top, key[1], height))
        for key in runs:
            if key in open_runs:
                open_runs[key][1] += 1
            else:
                open_runs[key] = [y, 1]
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges">',
    ]
    for colour in (DARK_RED, RED):           # shadow underneath
        r, g, b = VGA_PALETTE[colour]
        lines.append(f'  <g fill="#{r:02x}{g:02x}{b:02x}">')
        for index, x, y, w, h in sorted(rects, key=lambda t: (t[2], t[1])):
            if index == colour:
                lines.append(f'    <rect x="{x}" y="{y}" width="{w}" height="{h}"/>')
        lines.append("  </g>")
    lines.append("</svg>")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def on_field(image, size):
    """The design inside the circle a launcher's mask always keeps (a radius
    of 40 % of the side), on an opaque silver field: launchers crop the
    field to their own shape, and iOS fills transparency with black."""
    inner = size * 56 // 100                 # the design's square fits the safe circle
    design = scaled(image, inner)
    offset = (size - inner) // 2
    out = [[SILVER] * size for _ in range(size)]
    for y in range(inner):
        for x in range(inner):
            if design[y][x] is not None:
                out[offset + y][offset + x] = design[y][x]
    return out


def main(argv):
    out = pathlib.Path(argv[1]) if len(argv) > 1 else \
        pathlib.Path(__file__).resolve().parent.parent / "resources" / "icons"
    image = design()
    out.mkdir(parents=True, exist_ok=True)
    write_ico(image, out / "stelvaro.ico")
    for size in (32, 48, 128):
        folder = out / "hicolor" / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        write_png(scaled(image, size), folder / "org.stelvaro.Stelvaro.png")
    folder = out / "hicolor" / "scalable" / "apps"
    folder.mkdir(parents=True, exist_ok=True)
    write_svg(image, folder / "org.stelvaro.Stelvaro.svg")
    folder = out / "web"
    folder.mkdir(parents=True, exist_ok=True)
    for size in (192, 512):
        write_indexed_png(scaled(image, size), folder / f"stelvaro-{size}.png")
    write_indexed_png(on_field(image, 512), folder / "stelvaro-maskable-512.png")
    write_indexed_png(on_field(image, 180), folder / "apple-touch-icon.png")
    print(f"icons written to {out}")


if __name__ == "__main__":
    main(sys.argv)
