#pragma once

#include <QByteArrayView>

namespace richtext {

// The RTF control words the reader acts on; every other word is ignored (and a group that
// starts with \* and an unknown word is skipped whole).
enum class rtfkeyword {
    unknown,
    // destinations
    rtf, fonttbl, colortbl, stylesheet, info, pict, field, fldinst, fldrslt, generator,
    skipdestination, shppict, nonshppict, shp, shpinst, shptxt, shprslt, background, sn, sv,
    listtable, list, listlevel, listoverridetable, listoverride, listtext, pntext, pn,
    // document
    ansicpg, ansi, mac, pc, pca, deff, uc, u,
    // font and colour tables, styles
    f, fcharset, cpg, red, green, blue, s, cs, ds, ts,
    // character formatting
    plain, b, i, ul, ulnone, uld, uldb, ulw, ulth, ulwave, uldash, strike, striked, fs, cf, cb,
    highlight, chcbpat, super, sub, nosupersub, up, dn, v,
    // paragraph formatting
    pard, ql, qc, qr, qj, li, ri, fi, lin, rin, sb, sa, sl, slmult, tx, tqr, tqc, tqdec,
    cbpat, ls, ilvl, intbl, pagebb,
    // characters and breaks
    par, line, tab, page, sect, cell, row, nestcell, nestrow, emdash, endash, bullet, lquote,
    rquote, ldblquote, rdblquote, emspace, enspace, qmspace, zwj, zwnj, lbr,
    // tables
    trowd, cellx, clmgf, clmrg, clvmgf, clvmrg, itap,
    // borders: of cells, and the words that end a cell side's description
    clbrdrt, clbrdrl, clbrdrb, clbrdrr, brdrw, brdrcf, brdrnone, brdrs, brdrth, brdrsh, brdrdb,
    brdrdot, brdrdash, brdrdashd, brdrdashdd, brdrinset, brdroutset, brdremboss, brdrengrave,
    brdrt, brdrl, brdrb, brdrr, brdrbox, brdrbar, trbrdrt, trbrdrl, trbrdrb, trbrdrr, trbrdrh,
    trbrdrv,
    // lists: definitions and old paragraph numbering
    listid, levelnfc, levelnfcn, pnlvlblt, pnlvlbody, pnlvlcont, pnlvl, pndec, pnucltr, pnlcltr,
    pnucrm, pnlcrm,
    // pictures
    pngblip, jpegblip, dibitmap, wbitmap, emfblip, wmetafile, macpict, picw, pich, picwgoal,
    pichgoal, picscalex, picscaley, bin,
    // background of the view
    viewbksp,
};

rtfkeyword findrtfkeyword(QByteArrayView word);

} // namespace richtext
