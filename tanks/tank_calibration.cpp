// A tank's calibration table: volume against the distance of the surface below its full level.
#include "tanks/tank_calibration.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/hull.h"
#include "tanks/tank_statics.h"

namespace {

// A level far above any tank: an open tank then floods to its top, and that is where the table
// of levels starts.
constexpr float FAR_ABOVE = -1.0e10f;

// Restores the tank's fill and kind however the table ends.
class SavedFill {
public:
    explicit SavedFill(TankRecord& tank) : tank_(tank), fill_(tank.fill), kind_(tank.kind) {}
    ~SavedFill() {
        tank_.fill = fill_;
        tank_.kind = kind_;
    }
    SavedFill(const SavedFill&) = delete;
    SavedFill& operator=(const SavedFill&) = delete;

private:
    TankRecord& tank_;
    float fill_;
    int16_t kind_;
};

}  // namespace

std::vector<CalibrationRow> tank_calibration_rows(int t, CalibrationMode mode, float interval) {
    TankRecord& tank = hull.tanks.records[t];
    const SavedFill saved(tank);
    const bool by_level = mode == CalibrationMode::volume_from_level;
    // A liquid of fixed volume finds its own level; an open tank floods to the level it is given.
    tank.kind = by_level ? 0 : 1;
    const float capacity = tank.capacity;
    const float step = mode == CalibrationMode::level_from_percent ? capacity * 0.01f * interval : interval;
    const float threshold = 0.001f * capacity;

    std::vector<CalibrationRow> rows;
    float v = capacity, h = FAR_ABOVE, h0 = 0.0f;
    while (int(rows.size()) < CALIBRATION_ROWS) {
        if (!by_level) tank.fill = std::fabs(v);
        const TankStatics s = tank_statics(t, h);
        tank.level = s.level;
        if (!by_level) h = s.level;
        // A full tank's level may lie anywhere above its top: the distances are measured down
        // from the top then, so that they are depths into the tank.
        if (rows.empty()) h = h0 = std::max(s.level, tank_top_level(t));
        const float volume = -s.terms.volume;
        rows.push_back({volume, capacity != 0.0f ? 100.0f * volume / capacity : 0.0f, h - h0});
        if (by_level) {
            h += step;
            v = volume;
        } else {
            v = volume - step;
        }
        if (v < threshold) break;
    }
    return rows;
}

std::string calibration_title(int t) {
    char text[96];
    std::snprintf(text, sizeof text, "Tank %d: volume, percent full, distance down from full ...\n", t + 1);
    return text;
}

std::string calibration_file_text(int t, const std::vector<CalibrationRow>& rows) {
    std::string out = calibration_title(t);
    for (const CalibrationRow& r : rows) {
        char line[96];
        std::snprintf(line, sizeof line, "%.3f\t%.1f\t%.3f\n", double(r.volume), double(r.percent),
                      double(r.distance));
        out += line;
    }
    return out;
}
