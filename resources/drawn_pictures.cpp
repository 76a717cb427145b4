#include "resources/drawn_pictures.h"

#include "resources/artwork/skin.h"
#include "resources/resources.h"

namespace qm::resources {
namespace {

Bitmap toBitmap(const art::RgbImage& image) {
    Bitmap bitmap{image.width, image.height, {}};
    bitmap.bgr.reserve(image.pixels.size() * 3);
    for (const art::Rgb8& p : image.pixels) bitmap.bgr.insert(bitmap.bgr.end(), {p.b, p.g, p.r});
    return bitmap;
}

}  // namespace

Bitmap skinPicture() {
    Bitmap skin = loadBmp(skinBmp());
    skin.redraw = [](double scale) { return toBitmap(art::renderSkin(scale)); };
    return skin;
}

Bitmap aboutPicture() {
    Bitmap about = loadBmp(aboutBmp());
    about.redraw = [](double scale) {
        return toBitmap(art::cutAbout(art::renderSkin(scale), scale));
    };
    return about;
}

}  // namespace qm::resources
