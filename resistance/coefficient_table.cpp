// Spline interpolation of a coefficient row.
#include "resistance/coefficient_table.h"

#include <algorithm>
#include <array>

#include "geometry/spline.h"

double interpolate_row(std::span<const float> xs, std::span<const float> row, double x, float start_ratio,
                       float end_ratio) {
    constexpr std::size_t MAX_POINTS = 16;
    std::array<float, MAX_POINTS> b{}, c{}, d{};
    const float query = float(x);
    float value = 0.0f;
    // At most 16 points are fitted, fewer when xs or row is shorter; the one query is evaluated in
    // float precision, and when spline_fit returns 0 the row reads 0.0.
    const int n = int(std::min(xs.size(), std::min(row.size(), MAX_POINTS)));
    if (spline_fit(xs.data(), row.data(), n, &query, &value, 1, start_ratio, end_ratio, b.data(), c.data(), d.data(),
                   nullptr) == 0)
        return 0.0;
    return double(value);
}
