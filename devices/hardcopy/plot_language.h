// A vector page language: what a plotter, PostScript, a graphics terminal, PDF or SVG writes for
// pages, pen moves, lines and line styles.
#pragma once

#include <string>

// The page a document is drawn on: the device's extent in its units and the paper width.
struct PlotPage {
    int width = 1, height = 1;   // device units
    double paper_width_mm = 210.0;
    // Millimetres per device unit; the paper is as high as the device's extent keeps it.
    double mm_per_unit() const { return paper_width_mm / double(width); }
    double paper_height_mm() const { return mm_per_unit() * double(height); }
};

// Co-ordinates are device units from the page's lower left corner, x right and y up.
class PlotLanguage {
public:
    virtual ~PlotLanguage() = default;
    virtual void begin_document(std::string& out, const PlotPage& page) = 0;
    virtual void begin_page(std::string& out, int number) = 0;
    virtual void move(std::string& out, double x, double y) = 0;
    virtual void line(std::string& out, double x, double y) = 0;
    // PEN_SOLID, PEN_DOTTED, PEN_NORMAL or PEN_THICK, for the colour role drawn next.
    virtual void pen_style(std::string& out, int style, int role) = 0;
    virtual void end_page(std::string& out) = 0;
    virtual void end_document(std::string& out, int pages) = 0;
};

// The language of a vector printer slot (14 to 18, 22, 23); PostScript for any other.
PlotLanguage& plot_language(int slot);

PlotLanguage& postscript_language();
PlotLanguage& hpgl_language();
PlotLanguage& tektronix_language();
PlotLanguage& regis_language();
PlotLanguage& pdf_language();
PlotLanguage& svg_language();
