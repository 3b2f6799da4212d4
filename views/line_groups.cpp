// Which group a line row belongs to, and the halves its group is drawn on.
#include "views/line_groups.h"

#include "core/hull.h"

int line_tank(int line) {
    if (line < hull.line_count) return -1;
    const TankTable& t = hull.tanks;
    for (int k = 0; k < t.count && k < MAX_TANKS; ++k)
        if (line >= t.first_line[k] && line < t.first_line[k + 1]) return k;
    return -1;
}

bool starts_tank_group(int line) {
    const int k = line_tank(line);
    return k >= 0 && hull.tanks.first_line[k] == line;
}

bool tank_side_flag(int tank) { return tank >= 0 && tank < MAX_TANKS && hull.tanks.records[tank].side != 0; }

LineSides tank_line_sides(int line, LineSides hull_sides) {
    const int k = line_tank(line);
    if (k < 0) return hull_sides;
    return tank_side_flag(k) ? LineSides{1.0f, 1.0f} : LineSides{-1.0f, -1.0f};
}
