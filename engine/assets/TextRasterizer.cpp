/*
 * Holds the installed rasterizer in a function-local static that starts empty, so getInstance
 * returns nullptr until one is set.
 */
#include "assets/TextRasterizer.h"

namespace ov {
namespace {
std::unique_ptr<TextRasterizer>& instance()
{
    static std::unique_ptr<TextRasterizer> rasterizer;
    return rasterizer;
}
} // namespace

TextRasterizer* TextRasterizer::getInstance() { return instance().get(); }

void TextRasterizer::setInstance(std::unique_ptr<TextRasterizer> rasterizer) { instance() = std::move(rasterizer); }

} // namespace ov
