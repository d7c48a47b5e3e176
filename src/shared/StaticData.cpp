#include "shared/StaticData.h"

const std::map<int, std::string> StaticData::naming = {
    {1, "Licorice Valley"},     {2, "Sugar Mountains"},   {3, "Caramel Kingdom"},    {4, "Marshmallow Highlands"},
    {11, "Chocolate Banks"},    {12, "Milky Way"},        {13, "Candy Cane Forest"}, {14, "Minty Gardens"},
    {15, "Honey Waterfall"},    {16, "Cherry Peak"},      {17, "Cream Cave"},        {18, "Lollipop Pastures"},
};
