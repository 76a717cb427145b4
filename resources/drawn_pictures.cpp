/*
 * Loads the embedded bitmaps and attaches to each a redraw function for other scales. The skin's
 * function holds its LastSkin through a shared pointer, so the copy captured for the About picture
 * reads the same stored drawing.
 */
#include "resources/drawn_pictures.h"

#include <memory>
#include <utility>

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

// The skin's last drawing, for the About picture at the same scale.
struct LastSkin {
    double scale = 0.0;
    art::RgbImage skin{0, 0};

    const art::RgbImage& at(double s) {
        if (s != scale) {
            // Render before recording the scale: if drawing throws, the old picture and its scale
            // still match.
            skin = art::renderSkin(s);
            scale = s;
        }
        return skin;
    }
};

}  // namespace

Bitmap skinPicture() {
    Bitmap skin = loadBmp(skinBmp());
    skin.redraw = [last = std::make_shared<LastSkin>()](double scale) {
        return toBitmap(last->at(scale));
    };
    return skin;
}

Bitmap aboutPicture(const Bitmap& skin) {
    Bitmap about = loadBmp(aboutBmp());
    about.redraw = [drawSkin = skin.redraw](double scale) {
        const Bitmap drawn = drawSkin(scale);
        art::RgbImage whole(drawn.width, drawn.height);
        // Undo toBitmap's byte order: pixel 2 takes red, green and blue from bytes 8, 7 and 6.
        for (std::size_t i = 0; i < whole.pixels.size(); ++i)
            whole.pixels[i] = {drawn.bgr[i * 3 + 2], drawn.bgr[i * 3 + 1], drawn.bgr[i * 3]};
        return toBitmap(art::cutAbout(whole, scale));
    };
    return about;
}

}  // namespace qm::resources
