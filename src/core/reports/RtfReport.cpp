/*
 * Turns a ReportDocument into one RTF byte stream through RtfWriter, and can save that stream to a
 * file in one step. The stream is a single outer group. It holds a header with the font table, the
 * title, and the A4 paper and margins in twips, then one RTF section per report section. Each
 * section's rows become table rows whose right edges come from the section's column percentages,
 * and its page-header rows are marked to repeat. A small paragraph closes each table. Pictures are
 * painted to PNG images with QPainter and embedded only when a GUI application is running;
 * otherwise the section's body rows are written in their place.
 */
#include "core/reports/RtfReport.h"

#include "base/TextFile.h"
#include "core/reports/ReportDocument.h"
#include "core/reports/ReportPage.h"
#include "core/reports/ReportPicture.h"
#include "core/reports/RtfWriter.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace quorra {

namespace {

// A twip is a twentieth of a point, 1440 to the inch.
int Twips(double millimetres) {
    // Rounded to the nearest twip: 25.4 mm gives exactly 1440, and 10 mm gives 566.93, written as
    // 567.
    return static_cast<int>(std::lround(millimetres * 1440.0 / 25.4));
}

// Space left and right of the text of a cell.
constexpr int kCellGap = 57;
// Thickness of a rule: half a point.
constexpr int kRuleWidth = 10;

// A single rule (brdrs) of kRuleWidth twips; the caller writes it before the cellx that closes the
// cell definition it belongs to.
void WriteBorder(RtfWriter& rtf, const char* side) {
    rtf.controlWord(side);
    rtf.controlWord("brdrs");
    rtf.controlWord("brdrw", kRuleWidth);
}

// Writes one table row in two passes: first the row definition (trowd up to a cellx for every
// cell), then each cell's paragraph in the same order, so the nth cellx and the nth cell belong
// together.
void WriteRow(RtfWriter& rtf, const ReportSection& section, const ReportRow& row, bool pageHeader) {
    // The column widths of a section are percentages of this width between the margins.
    const int textWidth = Twips(kPageWidthMm - kPageMarginLeftMm - kPageMarginRightMm);
    rtf.controlWord("trowd");
    rtf.controlWord("trgaph", kCellGap);
    rtf.controlWord("trleft", 0);
    // trkeep keeps the row on one page; trhdr makes the reader repeat the row at the top of each
    // page the table runs over.
    rtf.controlWord("trkeep");
    if (pageHeader)
        rtf.controlWord("trhdr");

    int column = 0;
    int percent = 0;
    // cellx is the cell's right edge measured from the row's left, so percent accumulates over all
    // columns so far: with widths {8, 11, 11}, a second cell of span 2 ends at 30 % of textWidth.
    // The count stops at the section's column count, so an over-long span cannot read past
    // columnWidths.
    for (const ReportCell& cell : row.cells) {
        for (int i = 0; i < cell.span && column < section.columnCount(); ++i)
            percent += section.columnWidths[static_cast<size_t>(column++)];
        if (cell.borders & TopBorder)
            WriteBorder(rtf, "clbrdrt");
        if (cell.borders & LeftBorder)
            WriteBorder(rtf, "clbrdrl");
        if (cell.borders & BottomBorder)
            WriteBorder(rtf, "clbrdrb");
        if (cell.borders & RightBorder)
            WriteBorder(rtf, "clbrdrr");
        // Integer arithmetic truncates: 19 % of 9638 twips gives 1831.
        rtf.controlWord("cellx", textWidth * percent / 100);
    }
    rtf.lineBreak();

    for (const ReportCell& cell : row.cells) {
        // pard clears the paragraph formatting left by the previous cell, and intbl puts the
        // paragraph back inside the table.
        rtf.controlWord("pard");
        rtf.controlWord("intbl");
        switch (cell.style.alignment) {
        case Alignment::Left:
            rtf.controlWord("ql");
            break;
        case Alignment::Center:
            rtf.controlWord("qc");
            break;
        case Alignment::Right:
            rtf.controlWord("qr");
            break;
        }
        // Font, size and bold are scoped to a group so they do not carry into the next cell. Fonts
        // 0 and 1 are those of WriteHeader's table; fs counts half-points, so 8 points is fs16.
        rtf.beginGroup();
        rtf.controlWord("f", cell.style.typeface == Typeface::Arial ? 0 : 1);
        rtf.controlWord("fs", cell.style.pointSize * 2);
        if (cell.style.bold)
            rtf.controlWord("b");
        rtf.text(cell.text);
        rtf.endGroup();
        rtf.controlWord("cell");
    }
    rtf.controlWord("row");
    rtf.lineBreak();
}

void WriteHeader(RtfWriter& rtf, const ReportDocument& document) {
    rtf.controlWord("rtf", 1);
    rtf.controlWord("ansi");
    rtf.controlWord("ansicpg", 1252);
    // Makes font 0, Arial, the font of any text that names none.
    rtf.controlWord("deff", 0);
    rtf.controlWord("uc", 1);

    // Font 0 is Arial, font 1 Courier New (see WriteRow).
    rtf.beginGroup();
    rtf.controlWord("fonttbl");
    // Each font name ends with the semicolon that RTF's font table requires.
    const std::pair<const char*, const char16_t*> fonts[] = {{"fswiss", u"Arial;"},
                                                             {"fmodern", u"Courier New;"}};
    for (int i = 0; i < 2; ++i) {
        rtf.beginGroup();
        rtf.controlWord("f", i);
        rtf.controlWord(fonts[i].first);
        rtf.controlWord("fcharset", 0);
        rtf.text(QStringView(fonts[i].second));
        rtf.endGroup();
    }
    rtf.endGroup();
    rtf.lineBreak();

    rtf.beginGroup();
    rtf.controlWord("info");
    rtf.beginGroup();
    rtf.controlWord("title");
    rtf.text(document.title());
    rtf.endGroup();
    rtf.endGroup();
    rtf.lineBreak();

    // Paper and margins in twips, from the same millimetre constants that WriteRow uses for the
    // text width.
    rtf.controlWord("paperw", Twips(kPageWidthMm));
    rtf.controlWord("paperh", Twips(kPageHeightMm));
    rtf.controlWord("margl", Twips(kPageMarginLeftMm));
    rtf.controlWord("margr", Twips(kPageMarginRightMm));
    rtf.controlWord("margt", Twips(kPageMarginTopMm));
    rtf.controlWord("margb", Twips(kPageMarginBottomMm));
    rtf.lineBreak();
}

// Pixels of the embedded image per point: twice the screen's, sharp enough on paper.
constexpr int kPicturePixelsPerPoint = 2;

// A picture as a PNG image over the width of the text, centred in its own paragraph.
void WritePicture(RtfWriter& rtf, const ReportPicture& picture) {
    const double widthPoints =
        (kPageWidthMm - kPageMarginLeftMm - kPageMarginRightMm) * 72.0 / 25.4;
    const double heightPoints = picture.heightFor(widthPoints);
    // Two pixels per point: a text width of 481.9 points becomes an image 964 pixels wide.
    QImage image(static_cast<int>(std::lround(widthPoints * kPicturePixelsPerPoint)),
                 static_cast<int>(std::lround(heightPoints * kPicturePixelsPerPoint)),
                 QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before painting.
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that its painting ends before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // unitsPerPoint matches the image's scale of kPicturePixelsPerPoint pixels per point.
        picture.paint(painter, QRectF(0, 0, image.width(), image.height()), kPicturePixelsPerPoint);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");

    rtf.controlWord("pard");
    rtf.controlWord("plain");
    rtf.controlWord("qc");
    // sb is in twips: 200 gives 10 points of space above the picture.
    rtf.controlWord("sb", 200);
    rtf.beginGroup();
    rtf.controlWord("pict");
    rtf.controlWord("pngblip");
    rtf.controlWord("picw", image.width());
    rtf.controlWord("pich", image.height());
    // The goal sizes are in twips, 20 per point, so the reader shows the image at its size in
    // points whatever its pixel count.
    rtf.controlWord("picwgoal", static_cast<int>(std::lround(widthPoints * 20)));
    rtf.controlWord("pichgoal", static_cast<int>(std::lround(heightPoints * 20)));
    rtf.hexData(png);
    rtf.endGroup();
    rtf.controlWord("par");
    rtf.lineBreak();
}

// The paragraph that closes a table: small, so that it takes no room of its own.
void WriteEndOfTable(RtfWriter& rtf) {
    rtf.controlWord("pard");
    rtf.controlWord("plain");
    // fs2 is a one-point font, and pard drops intbl, so this paragraph stands outside the table
    // and ends it.
    rtf.controlWord("fs", 2);
    rtf.controlWord("par");
    rtf.lineBreak();
}

} // namespace

QByteArray RtfReport(const ReportDocument& document) {
    RtfWriter rtf;
    rtf.beginGroup();
    WriteHeader(rtf, document);
    bool first = true;
    for (const ReportSection& section : document.sections) {
        // sect closes the previous RTF section. The first section gets neither sect nor a page
        // break, even when startsOnNewPage is set.
        if (!first)
            rtf.controlWord("sect");
        rtf.controlWord("sectd");
        rtf.controlWord(!first && section.startsOnNewPage ? "sbkpage" : "sbknone");
        first = false;
        rtf.lineBreak();
        for (const ReportRow& row : section.pageHeader)
            WriteRow(rtf, section, row, true);
        // Pictures need the fonts of a GUI application; without one their words stand in.
        const bool pictures = !section.pictures.empty() &&
                              qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        // When the pictures are shown, the body rows are not written and the pictures replace
        // them. Without a GUI application the body rows are written and the pictures are skipped.
        if (!pictures) {
            for (const ReportRow& row : section.body)
                WriteRow(rtf, section, row, false);
        }
        // Written even when the body is skipped, so the table of page-header rows is closed before
        // any picture.
        WriteEndOfTable(rtf);
        for (const auto& picture : section.pictures) {
            if (pictures)
                WritePicture(rtf, *picture);
        }
    }
    // Closes the outer group opened before the header.
    rtf.endGroup();
    rtf.lineBreak();
    return rtf.data();
}

void WriteRtfReport(const ReportDocument& document, const QString& path) {
    WriteFileAtomically(path, RtfReport(document));
}

} // namespace quorra
