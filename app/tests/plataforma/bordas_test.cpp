// The band along the frameless window's edges that resizes it.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "app/plataforma/bordas.hpp"

using app::plataforma::Borda;
using app::plataforma::borda_em;

TEST(Bordas, EdgesAndCornersWithinTheMargin) {
    struct Caso {
        double x, y;
        std::optional<Borda> borda;
    };
    const std::vector<Caso> casos = {
        {0, 0, Borda::noroeste},       {4.9, 4.9, Borda::noroeste}, {640, 0, Borda::norte},
        {1279, 0, Borda::nordeste},    {0, 400, Borda::oeste},      {1279, 400, Borda::leste},
        {1275, 400, Borda::leste},     {0, 799, Borda::sudoeste},   {640, 799, Borda::sul},
        {1279, 799, Borda::sudeste},   {5, 5, std::nullopt},        {640, 400, std::nullopt},
        {1274.9, 794.9, std::nullopt}, {640, 20, std::nullopt},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(borda_em(c.x, c.y, 1280, 800, 5), c.borda) << c.x << "," << c.y;
    }
}
