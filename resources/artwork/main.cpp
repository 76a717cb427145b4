// Draws the widget's artwork and writes it into the directory named on the command line.

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "resources/artwork/bmp_writer.h"
#include "resources/artwork/ico_writer.h"
#include "resources/artwork/icon.h"
#include "resources/artwork/png_writer.h"
#include "resources/artwork/skin.h"
#include "resources/artwork/svg_writer.h"

namespace {

// Also the order of the entries in the icon file, since the images are collected in this sequence.
constexpr std::array<int, 8> kIconSizes = {128, 96, 72, 64, 48, 32, 24, 16};

// Replaces an existing file. The stream is closed before it is tested, so a failure to open, to
// write or to flush the last buffered bytes all end in the same message and false.
bool writeFile(const std::filesystem::path& path, const qm::art::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::cerr << "qm_artwork: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

bool writeAll(const std::filesystem::path& dir) {
    using namespace qm::art;
    const RgbImage skin = renderSkin();
    bool ok = writeFile(dir / "skin.bmp", encodeBmp(skin));
    // The call stands left of `&& ok`, so it runs even after an earlier failure; one unwritable
    // file does not stop the others.
    ok = writeFile(dir / "about.bmp", encodeBmp(cutAbout(skin))) && ok;

    std::vector<RgbaImage> icons;
    for (const int size : kIconSizes) {
        // Kept after its PNG is written, because the icon file needs all the sizes together.
        icons.push_back(renderIcon(size));
        ok = writeFile(dir / ("icon-" + std::to_string(size) + ".png"), encodePng(icons.back())) &&
             ok;
    }
    ok = writeFile(dir / "quellmark.ico", encodeIco(icons)) && ok;
    const std::string svg = ornamentSvg();
    ok = writeFile(dir / "quellmark.svg", Bytes(svg.begin(), svg.end())) && ok;
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: qm_artwork OUTPUT_DIRECTORY\n";
        return 2;
    }
    return writeAll(argv[1]) ? 0 : 1;
}
