#pragma once

#include <cstdint>
#include <optional>

#include "platform/framework/application.h"
#include "platform/framework/form.h"
#include "platform/framework/image.h"
#include "platform/framework/label.h"
#include "platform/framework/menu.h"
#include "platform/framework/progress_bar.h"
#include "platform/framework/timer.h"
#include "platform/framework/xp_manifest.h"
#include "platform/port/bitmap.h"
#include "readout/readout.h"
#include "readout/shown_sample.h"

namespace qm {

// The widget's window. Every stored setting comes from its form description; the behaviour
// lives in the handlers below.
class TForm1 : public TForm {
  public:
    explicit TForm1(TApplication& application);

    TXPManifest manifest1;
    TTimer tmr1;
    TProgressBar pb1;
    TLabel lbl1;
    TLabel lbl2;
    TLabel lbl3;
    TImage img1;
    TLabel lbl4;
    TLabel lbl5;
    TImage img2;
    TTimer tmr2;
    TTimer tmr3;
    TTimer tmr4;
    TPopupMenu pm1;
    TMenuItem Hide1;
    TMenuItem N1;
    TMenuItem About1;

    void tmr1Timer(TObject* Sender);
    void img1MouseUp(TObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y);
    void img1MouseDown(TObject* Sender, MouseButton Button, ShiftState Shift, int X, int Y);
    void img1MouseMove(TObject* Sender, ShiftState Shift, int X, int Y);
    void img2Click(TObject* Sender);
    void tmr2Timer(TObject* Sender);
    void tmr3Timer(TObject* Sender);
    void tmr4Timer(TObject* Sender);
    void Hide1Click(TObject* Sender);
    void About1Click(TObject* Sender);
    void FormCreate(TObject* Sender);
    void pb1MouseMove(TObject* Sender, ShiftState Shift, int X, int Y);
    void img1DblClick(TObject* Sender);

    // The drag origin (in the background picture's coordinates) and the drag flag.
    struct DragState {
        std::int32_t originX = 0;
        std::int32_t originY = 0;
        std::uint8_t flag = 0;
    };
    const DragState& drag() const { return drag_; }
    // A left-button drag that the window manager is to move: from the press until the pointer
    // has gone `distance` from it, nothing moves; then the drag is handed over.
    struct HandOver {
        std::optional<int> distance;
        bool done = false;
        // The button was up before the drag could be handed on: the release moves the window.
        bool missed = false;
    };

    Bitmap skinPicture;
    Bitmap aboutPicture;

  private:
    DragState drag_;
    HandOver handOver_;
    Readout readout_;
    ShownSample shown_;
};

}  // namespace qm
