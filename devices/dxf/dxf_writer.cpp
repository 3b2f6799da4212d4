// The DXF records: polylines buffered until closed, vertices with the origins and the X-positive
// direction, inserts, and the pen-up that splits polylines while a DXF run draws.
#include "devices/dxf/dxf_writer.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "core/floating_point_error.h"
#include "core/settings.h"
#include "views/project_point.h"

// The one program-wide writer that every function below reads and changes through the alias w.
DxfWriter dxf_writer;

namespace {

DxfWriter& w = dxf_writer;

// Formats printf-style text through a 512-byte stack buffer and appends it to out.
void append(std::string& out, const char* format, ...) {
    char buffer[512];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // vsnprintf returns the length the whole text would need, so the count is capped at the 511
    // bytes the buffer really holds; longer text is cut short, and a zero or negative result
    // appends nothing.
    if (n > 0) out.append(buffer, std::size_t(std::min<int>(n, int(sizeof buffer) - 1)));
}

// The extent of the pending polyline, merged into the file's when the polyline is kept.
std::array<double, 3> pending_low, pending_high;

// Widens the pending extent axis by axis; dxf_begin_polyline starts it at plus and minus 1e30, so
// the first point sets both bounds.
void note_point(double x, double y, double z) {
    const double p[3] = {x, y, z};
    for (int k = 0; k < 3; ++k) {
        pending_low[std::size_t(k)] = std::min(pending_low[std::size_t(k)], p[k]);
        pending_high[std::size_t(k)] = std::max(pending_high[std::size_t(k)], p[k]);
    }
}

// X runs against hull x with the stem to the right; a direction of 0 counts as the stem to the left,
// as it does on the screen, rather than folding every X onto the origin.
double written_x(float a) {
    // Example: with x_origin 10 and a = 3, a positive direction gives 10 - 3 = 7, and zero or
    // negative gives 10 + 3 = 13.
    const double direction = settings.x_direction > 0.0f ? 1.0 : -1.0;
    return require_finite(double(w.x_origin) - direction * double(a));
}

// Forwards each vertex call from the drawing code to the matching dxf_vertex function; dxf_attach
// installs it as the vertex target.
class DxfVertices : public VertexTarget {
public:
    void vertex_2d(float a, float b) override { dxf_vertex_2d(a, b); }
    void vertex_across(float a, float b) override { dxf_vertex_across(a, b); }
    void vertex_3d(float x, float y, float z) override { dxf_vertex_3d(x, y, z); }
};

// Vertices arrive through DxfVertices, so draw does nothing here; a pen-up only splits the current
// polyline.
class DxfPen : public PointTarget {
public:
    void pen_up() override {
        dxf_end_polyline();
        // The new polyline stays empty until vertices come; if another pen-up or a detach closes
        // it first, dxf_end_polyline drops it because it has fewer than two vertices.
        dxf_begin_polyline(w.next_letter, w.next_number, w.next_flag);
    }
    void draw(float, float) override {}
};

DxfVertices vertices;
DxfPen pen;
// The point target in place before dxf_attach, kept so that dxf_detach can put it back.
PointTarget* device_target = nullptr;

}  // namespace

void dxf_reset() {
    w.entities.clear();
    w.pending.clear();
    w.layer.clear();
    w.vertex_count = 0;
    w.polyline_open = false;
    w.layers.clear();
    w.blocks.clear();
    // The extent goes back to inverted bounds so that the first kept point or insert replaces
    // them.
    w.low = {1e30, 1e30, 1e30};
    w.high = {-1e30, -1e30, -1e30};
    w.next_letter = 'L';
    w.next_number = 0;
    w.next_flag = 1;
}

std::string dxf_layer_name(char letter, int number) {
    char name[32];
    // Example: letter S and number 12 give "S12"; with number naming and limit 4, 12 gives 12 % 4
    // + 1 = "1", and -1 gives -1 + 4 + 1 = "4".
    if (w.layer_naming == 0) {
        std::snprintf(name, sizeof name, "%c%d", letter, number);
    } else {
        // A limit of zero or less counts as 1, so the modulo never divides by zero and every
        // number names layer "1".
        const int limit = std::max<int>(1, w.layer_limit);
        int n = number % limit;
        if (n < 0) n += limit;
        std::snprintf(name, sizeof name, "%d", n + 1);
    }
    return name;
}

void dxf_begin_polyline(char letter, int number, int flag) {
    // A second begin leaves the open polyline and its layer untouched; the new letter and number
    // only matter after it is closed.
    if (w.polyline_open) return;
    w.layer = dxf_layer_name(letter, number);
    w.vertex_count = 0;
    w.pending.clear();
    pending_low = {1e30, 1e30, 1e30};
    pending_high = {-1e30, -1e30, -1e30};
    // The header waits in pending with the vertices; the 70 group is added only when flag is
    // non-zero.
    append(w.pending, "  0\nPOLYLINE\n  8\n%s\n 66\n     1\n", w.layer.c_str());
    if (flag != 0) append(w.pending, " 70\n    40\n");
    w.polyline_open = true;
}

void dxf_end_polyline() {
    if (!w.polyline_open) return;
    // With zero or one vertex, the buffer is discarded, the layer is not recorded and the extent
    // is not merged.
    if (w.vertex_count > 1) {
        w.entities += w.pending;
        w.entities += "  0\nSEQEND\n";
        w.layers.insert(w.layer);
        for (std::size_t k = 0; k < 3; ++k) {
            w.low[k] = std::min(w.low[k], pending_low[k]);
            w.high[k] = std::max(w.high[k], pending_high[k]);
        }
    }
    w.pending.clear();
    w.polyline_open = false;
}

// A vertex always belongs to a polyline: one arriving with none open opens one on the next layer.
static void ensure_polyline() {
    if (!w.polyline_open) dxf_begin_polyline(w.next_letter, w.next_number, w.next_flag);
}

static void write_vertex_2d(double x, float b) {
    const double y = require_finite(double(b) + double(w.y_origin));
    ensure_polyline();
    append(w.pending, "  0\nVERTEX\n  8\n%s\n 10\n%9.4f\n 20\n%9.4f\n", w.layer.c_str(), x, y);
    note_point(x, y, 0.0);
    ++w.vertex_count;
}

// A plan or profile vertex: X goes through written_x, and Y is b plus the y origin.
void dxf_vertex_2d(float a, float b) { write_vertex_2d(written_x(a), b); }

void dxf_vertex_across(float a, float b) { write_vertex_2d(require_finite(double(w.x_origin) + double(a)), b); }

void dxf_vertex_3d(float x, float y, float z) {
    const double X = written_x(x), Y = require_finite(double(y) + double(w.y_origin));
    // Z is the z origin minus z, so the z axis comes out reversed.
    const double Z = require_finite(double(w.z_origin) - double(z));
    ensure_polyline();
    append(w.pending, "  0\nVERTEX\n  8\n%s\n 10\n%9.4f\n 20\n%9.4f\n 30\n%9.4f\n 70\n    40\n", w.layer.c_str(), X, Y, Z);
    note_point(X, Y, Z);
    ++w.vertex_count;
}

void dxf_insert(const std::string& block, float a, float b) {
    // Unlike the vertices, Y is the y origin minus b, and the record goes straight into entities.
    // While a polyline is open, the insert therefore lands before it in the file.
    const double x = written_x(a), y = require_finite(double(w.y_origin) - double(b));
    // With no layer named yet, inserts go on layer "0".
    const std::string layer = w.layer.empty() ? std::string("0") : w.layer;
    append(w.entities, "  0\nINSERT\n  8\n%s\n  2\n%s\n 10\n%7.3f\n 20\n%7.3f\n", layer.c_str(), block.c_str(), x, y);
    w.layers.insert(layer);
    w.blocks.insert(block);
    const double p[3] = {x, y, 0.0};
    for (std::size_t k = 0; k < 3; ++k) {
        w.low[k] = std::min(w.low[k], p[k]);
        w.high[k] = std::max(w.high[k], p[k]);
    }
}

// Saves the current point target, then routes pen-ups to DxfPen and vertices to DxfVertices.
void dxf_attach() {
    device_target = point_target();
    set_point_target(&pen);
    set_vertex_target(&vertices);
}

void dxf_detach() {
    // Closing first lets an open polyline with two vertices or more enter the entities before the
    // targets are restored.
    dxf_end_polyline();
    set_point_target(device_target);
    set_vertex_target(nullptr);
    device_target = nullptr;
}

void dxf_set_insert_layer(char letter, int number) {
    dxf_end_polyline();
    // Inserts use this layer until the next polyline opened overwrites w.layer.
    w.layer = dxf_layer_name(letter, number);
}

// Only records the layer; the next pen-up or stray vertex opens a polyline on it.
void dxf_next_layer(char letter, int number, int flag) {
    dxf_end_polyline();
    w.next_letter = letter;
    w.next_number = number;
    w.next_flag = flag;
}
