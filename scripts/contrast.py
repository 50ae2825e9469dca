#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""contrast.py IMAGE X Y W H: the ground (commonest colour) of a screen rectangle, the colour
that stands out from it the most (the text's strokes) and their contrast ratio."""
import collections, subprocess, sys, re
image, x, y, w, h = sys.argv[1], *map(int, sys.argv[2:6])
txt = subprocess.run(["/usr/bin/convert", image, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "txt:-"],
                     capture_output=True, text=True, check=True).stdout
counts = collections.Counter()
for line in txt.splitlines()[1:]:
    m = re.search(r"#([0-9A-Fa-f]{6})", line)
    if m: counts[m.group(1)] += 1
def lum(hexc):
    def ch(v):
        c = v / 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (int(hexc[i:i + 2], 16) for i in (0, 2, 4))
    return 0.2126 * ch(r) + 0.7152 * ch(g) + 0.0722 * ch(b)
def ratio(a, b):
    la, lb = lum(a), lum(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)
ground = counts.most_common(1)[0][0]
text = max(counts, key=lambda c: ratio(c, ground))
print(f"ground #{ground} text #{text} contrast {ratio(text, ground):.2f}:1")
