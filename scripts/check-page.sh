#!/usr/bin/env bash
# Renders an HTML page in headless Chromium (Debian's package) to a 1200x900 PNG and checks that it
# was drawn and styled: at least 8 distinct colours, and each COLOUR:PIXELS given (such as
# '#4e79a7:400') covering at least that many pixels. A blank page, or one whose style was lost,
# fails. The PNG is decoded with Python's standard library alone.
#   usage: scripts/check-page.sh PAGE.html OUT.png [#RRGGBB:PIXELS ...]
set -euo pipefail
source "$(dirname "$0")/on-exit.sh"
if [ $# -lt 2 ]; then
  echo "usage: $0 PAGE.html OUT.png [#RRGGBB:PIXELS ...]" >&2
  exit 2
fi
page=$(realpath "$1")
out=$2
shift 2

profile=$(mktemp -d /tmp/saverplan-chromium.XXXXXX)
on_exit "rm -rf '$profile'"
rm -f "$out"
# No background networking: this machine reaches no network, and the page needs none.
timeout 60 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
  --disable-background-networking --disable-component-update --disable-sync \
  --user-data-dir="$profile" --hide-scrollbars --window-size=1200,900 \
  --screenshot="$out" "file://$page" >"$profile/chromium.log" 2>&1 || {
  tail -20 "$profile/chromium.log"
  echo "chromium failed"
  exit 1
}

python3 - "$out" "$@" <<'EOF'
import struct
import sys
import zlib
from collections import Counter


def decode_png(path):
    """Returns (width, height, rows of RGB bytes) of an 8-bit RGB or RGBA PNG."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"{path}: unexpected PNG form (depth {depth}, colour type {colour})")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prior = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 0xFF
        elif kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, prior))
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prior[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b, c = prior[i], prior[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else b if pb <= pc else c
                line[i] = (line[i] + pred) & 0xFF
        elif kind != 0:
            sys.exit(f"{path}: bad filter {kind} in row {y}")
        rows.append(bytes(line) if bpp == 3 else bytes(b for i, b in enumerate(line) if i % 4 != 3))
        prior = line
    return width, height, rows


path, wanted = sys.argv[1], sys.argv[2:]
width, height, rows = decode_png(path)
counts = Counter()
for row in rows:
    counts.update(row[i:i + 3] for i in range(0, len(row), 3))
top = ", ".join(f"#{c.hex()} {n}" for c, n in counts.most_common(6))
print(f"{path}: {width}x{height}, {len(counts)} colours; most: {top}")
failed = []
if (width, height) != (1200, 900):
    failed.append(f"size {width}x{height}, not 1200x900")
if len(counts) < 8:
    failed.append(f"only {len(counts)} colours: the page was not drawn or not styled")
for item in wanted:
    colour, minimum = item.split(":")
    found = counts[bytes.fromhex(colour.lstrip("#"))]
    print(f"  {colour}: {found} pixels (at least {minimum})")
    if found < int(minimum):
        failed.append(f"{colour} covers {found} pixels, fewer than {minimum}")
if failed:
    sys.exit("page check failed: " + "; ".join(failed))
EOF
