// The raster printers' streams (Epson 8-pin and 24-pin, IBM, LaserJet PCL) decoded back into the
// page the raster code drew, and the Tektronix and ReGIS streams back into the drawn lines.
#include <cctype>
#include <cstdio>

#include "devices/hardcopy/hard_copy_operations.h"
#include "tests/devices/hard_copy_support.h"
#include "tests/devices/printer_stream_readers.h"

namespace {

class PrinterStreams : public HardCopyTest {};

// Compares the decoded page with raster_page() pixel by pixel over the drawn page's rows and
// columns, after requiring equal widths. The count of inked pixels must exceed 500, so that a
// blank drawing and a blank decode cannot pass together.
void expect_page_is_drawn_page(const DecodedPage& decoded) {
    const PageBitmap& drawn = raster_page();
    ASSERT_EQ(decoded.width, drawn.width);
    int differences = 0, inked = 0;
    for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x) {
            differences += decoded.at(x, y) != drawn.pixel(x, y);
            inked += drawn.pixel(x, y);
        }
    EXPECT_GT(inked, 500);
    EXPECT_EQ(differences, 0);
}

// Both LaserJet slots go to the PCL reader. Every other slot goes to the dot-matrix reader, whose
// last argument is true only for EPSON_LQ_SLOT.
std::vector<DecodedPage> decode(int slot, const std::string& bytes, int width, int height) {
    if (slot == LASERJET_150_SLOT || slot == LASERJET_300_SLOT) return read_pcl(bytes, width, height);
    return read_dot_matrix(bytes, width, height, slot == EPSON_LQ_SLOT);
}

// Every combination of five raster slots and two drawings is decoded at the width and height of
// that slot's device_table row. Each must yield exactly one page equal to the drawn one.
TEST_F(PrinterStreams, EachRasterPrinterSendsThePageTheRasterCodeDrew) {
    load_example("planing");
    for (int slot : {EPSON_SLOT, EPSON_LQ_SLOT, IBM_SLOT, LASERJET_150_SLOT, LASERJET_300_SLOT})
        for (const auto& drawing : {std::function<void()>(view_general_orthogonal), std::function<void()>(variables_plot)}) {
            SCOPED_TRACE(device_table[std::size_t(slot)].menu_text);
            // draw_on runs the drawing on the given slot and returns the bytes that slot sent.
            const std::string bytes = draw_on(slot, drawing);
            const GraphicsDevice& row = device_table[std::size_t(slot)];
            const std::vector<DecodedPage> pages = decode(slot, bytes, row.width, row.height);
            ASSERT_EQ(pages.size(), 1u);
            expect_page_is_drawn_page(pages[0]);
        }
}

// The horizontal line runs from x 50 to 400 at height 100 and the vertical one from y 150 to 300
// at x 200. The checks take row = height − y, so on any slot the horizontal line sits at
// row.height − 100.
TEST_F(PrinterStreams, ALineLandsOnTheRowsAndColumnsItWasDrawnAt) {
    // A horizontal line 100 units up and a vertical one at column 200: the raster rows count
    // down from the page's height.
    for (int slot : {EPSON_SLOT, EPSON_LQ_SLOT, IBM_SLOT, LASERJET_300_SLOT}) {
        SCOPED_TRACE(device_table[std::size_t(slot)].menu_text);
        const GraphicsDevice& row = device_table[std::size_t(slot)];
        const std::string bytes = draw_on(slot, [] { draw_figure({{50, 100, 400, 100}, {200, 150, 200, 300}}); });
        const std::vector<DecodedPage> pages = decode(slot, bytes, row.width, row.height);
        ASSERT_EQ(pages.size(), 1u);
        const DecodedPage& p = pages[0];
        EXPECT_TRUE(p.at(300, row.height - 100));
        EXPECT_TRUE(p.at(200, row.height - 250));
        // The rows just above and below the horizontal line, and column 450 past its end at 400,
        // must stay blank. This shows the line is one pixel thick and ends where it was drawn.
        EXPECT_FALSE(p.at(300, row.height - 101));
        EXPECT_FALSE(p.at(300, row.height - 99));
        EXPECT_FALSE(p.at(450, row.height - 100));
    }
}

// clear_drawing_area between the two figures must close the first page and start a second. The y =
// 10 line appears only on page 0 and the y = 20 line only on page 1, so the second page does not
// carry the first page's ink.
TEST_F(PrinterStreams, TheLaserPrintersSayTheirResolutionAndEndEachPage) {
    for (const auto& [slot, dpi] : {std::pair{LASERJET_150_SLOT, 150}, std::pair{LASERJET_300_SLOT, 300}}) {
        const GraphicsDevice& row = device_table[std::size_t(slot)];
        const std::string bytes = draw_on(slot, [] {
            draw_figure({{10, 10, 500, 10}});
            clear_drawing_area();
            draw_figure({{10, 20, 500, 20}});
        });
        int said = 0;
        // The last argument receives the resolution the stream declares, which must equal the
        // slot's dpi.
        const std::vector<DecodedPage> pages = read_pcl(bytes, row.width, row.height, &said);
        EXPECT_EQ(said, dpi);
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_TRUE(pages[0].at(100, row.height - 10));
        EXPECT_FALSE(pages[1].at(100, row.height - 10));
        EXPECT_TRUE(pages[1].at(100, row.height - 20));
        // The stream starts and ends with a printer reset.
        EXPECT_EQ(bytes.substr(0, 2), "\x1b" "E");
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\x1b" "E");
    }
}

TEST_F(PrinterStreams, TektronixAndRegisCarryTheDrawnLines) {
    const std::vector<FigureLine> figure{{100, 200, 1500, 200}, {1500, 200, 1500, 1800}, {300, 2500, 3900, 3000}};
    for (int slot : {TEKTRONIX_SLOT, TEKTRONIX_BIDIRECTIONAL_SLOT}) {
        // Tektronix segments must come back in drawing order with exactly the drawn integer
        // coordinates, on both Tektronix slots.
        const std::vector<Segment> lines = read_tektronix(draw_on(slot, [&] { draw_figure(figure); }));
        ASSERT_EQ(lines.size(), figure.size());
        for (std::size_t n = 0; n < figure.size(); ++n) {
            EXPECT_EQ(lines[n].x0, int(figure[n].x0));
            EXPECT_EQ(lines[n].y0, int(figure[n].y0));
            EXPECT_EQ(lines[n].x1, int(figure[n].x1));
            EXPECT_EQ(lines[n].y1, int(figure[n].y1));
        }
    }
    // ReGIS counts y down from the top of its 480 rows.
    const std::vector<FigureLine> small{{10, 20, 500, 20}, {500, 20, 500, 470}};
    const std::vector<Segment> lines = read_regis(draw_on(REGIS_SLOT, [&] { draw_figure(small); }));
    ASSERT_EQ(lines.size(), small.size());
    for (std::size_t n = 0; n < small.size(); ++n) {
        EXPECT_EQ(lines[n].x0, int(small[n].x0));
        // ReGIS flips y as 479 − y. For example, the first line's y of 20 becomes 459, and the
        // second line's top end at 470 becomes 9.
        EXPECT_EQ(lines[n].y0, 479 - int(small[n].y0));
        EXPECT_EQ(lines[n].x1, int(small[n].x1));
        EXPECT_EQ(lines[n].y1, 479 - int(small[n].y1));
    }
}

// Each slot and drawing must produce more than 100 segments. Every segment end must then lie in 0
// ≤ x < width and 0 ≤ y < height of the slot's device_table row.
TEST_F(PrinterStreams, TerminalsDrawAViewAndAPlotWithinTheirScreens) {
    load_example("sailer");
    for (int slot : {TEKTRONIX_SLOT, REGIS_SLOT})
        for (const auto& drawing : {std::function<void()>(view_general_orthogonal), std::function<void()>(variables_plot)}) {
            SCOPED_TRACE(slot);
            const std::string bytes = draw_on(slot, drawing);
            // Only REGIS_SLOT goes to the ReGIS reader, and TEKTRONIX_SLOT goes to the Tektronix
            // one.
            const std::vector<Segment> lines = slot == REGIS_SLOT ? read_regis(bytes) : read_tektronix(bytes);
            EXPECT_GT(lines.size(), 100u);
            const GraphicsDevice& row = device_table[std::size_t(slot)];
            for (const Segment& l : lines) {
                // ASSERT ends the test at the first segment that falls outside the screen, rather
                // than reporting every one.
                ASSERT_GE(std::min({l.x0, l.x1, l.y0, l.y1}), 0);
                ASSERT_LT(std::max(l.x0, l.x1), row.width);
                ASSERT_LT(std::max(l.y0, l.y1), row.height);
            }
        }
}

}  // namespace
