/*
 * Turns each callback from a window into one line of text in calls, so a test can compare a whole
 * sequence at once. Values a test sets beforehand steer the answers: hint is returned by hintAt,
 * consumedKey decides what keyDown returns, and pictureClip limits the picture. Painting adds no
 * line, so repaints, whose number and timing vary, do not disturb the list.
 */
#include "platform/qt/tests/recording_sink.h"

namespace qm {

namespace {

std::string at(Point p) {
    return std::to_string(p.x) + "," + std::to_string(p.y);
}

std::string name(MouseButton button) {
    switch (button) {
        case MouseButton::Left:
            return "L";
        case MouseButton::Right:
            return "R";
        case MouseButton::Middle:
            return "M";
    }
    // Reached only for a value that none of the cases names; it keeps the function from ending
    // without a result.
    return "?";
}

}  // namespace

// A 4 x 2 picture whose pixels each have their own colour, so a swapped channel shows.
RecordingSink::RecordingSink() {
    picture.width = 4;
    picture.height = 2;
    for (int i = 0; i < 8; ++i) {
        // Pixel i holds i * 16 + 1, + 2 and + 3 as blue, green and red. The largest byte is 7 * 16
        // + 3 = 115, so none overflows and no two are equal.
        const auto v = static_cast<std::uint8_t>(i * 16);
        picture.bgr.insert(picture.bgr.end(),
                           {std::uint8_t(v + 1), std::uint8_t(v + 2), std::uint8_t(v + 3)});
    }
}

void RecordingSink::paint(Canvas& canvas, const Rect& dirty) {
    // The order matters: the key colour fills all of the dirty area, the panel covers its middle
    // and the picture goes on top. Each step is cut to the dirty rectangle, so a partial repaint
    // gives the same pixels as a full one.
    canvas.fillRect(dirty, kFuchsia);
    canvas.fillRect(intersect(dirty, kPanel), kBlack);
    canvas.drawBitmap(picture, kPictureAt, intersect(dirty, pictureClip));
}

void RecordingSink::mouseDown(MouseButton button, ShiftState shift, ClientPoint client) {
    calls.push_back("down " + name(button) + " " + std::to_string(shift) + " " + at(client.at));
}

void RecordingSink::mouseUp(MouseButton button, ShiftState shift, ClientPoint client) {
    calls.push_back("up " + name(button) + " " + std::to_string(shift) + " " + at(client.at));
}

void RecordingSink::mouseMove(ShiftState shift, ClientPoint client) {
    calls.push_back("move " + std::to_string(shift) + " " + at(client.at));
}

void RecordingSink::progressBarMouseMove(ShiftState shift, Point barLocal) {
    calls.push_back("bar move " + std::to_string(shift) + " " + at(barLocal));
}

bool RecordingSink::keyDown(int virtualKey, ShiftState shift) {
    // The line is added whether or not the key is consumed, so a test sees the key itself apart
    // from what the window does with the answer.
    calls.push_back("key " + std::to_string(virtualKey) + " " + std::to_string(shift));
    return virtualKey == consumedKey;
}

void RecordingSink::contextMenu(std::optional<Point> screen) {
    // No point means that the menu was asked for from the keyboard.
    calls.push_back(screen ? "menu " + at(*screen) : "menu keyboard");
}

void RecordingSink::windowMoved(Point topLeft, bool settled) {
    calls.push_back(std::string(settled ? "moved " : "moving ") + at(topLeft));
}

std::string RecordingSink::hintAt(Point client) {
    calls.push_back("hint " + at(client));
    return hint;
}

}  // namespace qm
