/*
 * Turns events and queries into lines of text, appended to one shared list, so that a test can
 * compare their content and their order. Events are worded by describe, while the key, hint and
 * move queries write their own line before they answer. Painting adds no line; it only draws on
 * the canvas it is given.
 */
#include "platform/port/testing/recording_sink.h"

#include <sstream>
#include <variant>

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
    // Reached only by a value outside the three enumerators.
    return "?";
}

// The shift state is written as its decimal bits: a left press at 12,8 with only kLeftButton set
// gives "down L 8 12,8".
std::string press(const char* kind, MouseButton button, ShiftState shift, const ClientPoint& p) {
    return std::string(kind) + " " + name(button) + " " + std::to_string(shift) + " " + at(p.at);
}

}  // namespace

std::string describe(const WindowEvent& event) {
    return std::visit(
        Overloaded{
            [](const MouseDown& e) { return press("down", e.button, e.shift, e.client); },
            [](const MouseUp& e) { return press("up", e.button, e.shift, e.client); },
            [](const MouseMove& e) {
                return "move " + std::to_string(e.shift) + " " + at(e.client.at);
            },
            [](const ProgressBarMouseMove& e) {
                return "bar move " + std::to_string(e.shift) + " " + at(e.barLocal);
            },
            [](const ContextMenu& e) {
                return e.screen ? "menu " + at(*e.screen) : std::string("menu keyboard");
            },
            [](const CaptureCancelled&) { return std::string("cancelled"); },
            [](const CloseRequested&) { return std::string("close"); },
            [](const SettingsChanged&) { return std::string("settings"); },
            [](const WindowMoved& e) { return (e.settled ? "moved " : "moving ") + at(e.topLeft); },
            [](const ScreensChanged&) { return std::string("screens"); },
            [](const DisplayScaleChanged& e) {
                std::ostringstream line;
                line << "scale " << e.scale.factor() << " " << at(e.topLeft);
                return line.str();
            },
        },
        event);
}

// A 4 x 2 picture whose pixels each have their own colour, so a swapped channel shows.
RecordingSink::RecordingSink() {
    picture.width = 4;
    picture.height = 2;
    for (int i = 0; i < 8; ++i) {
        // Steps of 16 leave room for the three offsets: pixel 0 holds 1, 2, 3 and pixel 7 holds
        // 113, 114, 115, so no byte value repeats.
        const auto v = static_cast<std::uint8_t>(i * 16);
        picture.bgr.insert(picture.bgr.end(),
                           {std::uint8_t(v + 1), std::uint8_t(v + 2), std::uint8_t(v + 3)});
    }
}

std::vector<std::string> RecordingSink::only(std::string_view word) const {
    std::vector<std::string> lines;
    for (const std::string& line : calls) {
        // The word must fill the line or be followed by a space, so "move" finds "move 0 5,5" but
        // not "moved 5,5".
        if (line.starts_with(word) && (line.size() == word.size() || line[word.size()] == ' ')) {
            lines.push_back(line);
        }
    }
    return lines;
}

void RecordingSink::notify(const WindowEvent& event) {
    calls.push_back(describe(event));
}

void RecordingSink::paint(Canvas& canvas, const Rect& dirty) {
    // The order matters: the panel covers the key colour and the picture goes over the panel.
    // Where dirty misses the panel, the second fill gets an empty rectangle.
    canvas.fillRect(dirty, kFuchsia);
    canvas.fillRect(intersect(dirty, kPanel), kBlack);
    canvas.drawBitmap(picture, kPictureAt, intersect(dirty, pictureClip));
}

bool RecordingSink::keyDown(int virtualKey, ShiftState shift) {
    calls.push_back("key " + std::to_string(virtualKey) + " " + std::to_string(shift));
    // The line is already recorded by now, so keys that are not consumed show up in calls too.
    return virtualKey == consumedKey;
}

std::string RecordingSink::hintAt(Point client) {
    calls.push_back("hint " + at(client));
    return hint;
}

Point RecordingSink::moveProposed(Point topLeft) {
    calls.push_back("propose " + at(topLeft));
    return topLeft;
}

}  // namespace qm
