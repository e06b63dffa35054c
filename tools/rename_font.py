# SPDX-FileCopyrightText: 2026 The Corvella developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Gives a font file the family name of its own, so that the program finds
the faces it carries and never a system font of the same name.
Usage: rename_font.py FONT_FILE FAMILY"""
import sys

from fontTools.ttLib import TTFont

path, family = sys.argv[1], sys.argv[2]
font = TTFont(path)
style = "Regular"
postscript = family.replace(" ", "") + "-" + style
names = font["name"]
for record in list(names.names):
    if record.nameID in (1, 16):
        names.setName(family, record.nameID, record.platformID, record.platEncID, record.langID)
    elif record.nameID in (4, 18):
        names.setName(family + " " + style if record.nameID == 4 else family,
                      record.nameID, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 3:
        names.setName(postscript, 3, record.platformID, record.platEncID, record.langID)
    elif record.nameID == 6:
        names.setName(postscript, 6, record.platformID, record.platEncID, record.langID)
if "CFF " in font:
    cff = font["CFF "].cff
    cff.fontNames = [postscript]
    top = cff.topDictIndex[0]
    top.FullName = family + " " + style
    top.FamilyName = family
font.save(path)
