#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/framework/application.h"
#include "platform/headless/headless_backend.h"
#include "widget/form1.h"

namespace qm {

// The real widget on the headless backend: a 1920 × 1080 display, a fixed memory sample.
class WidgetTest : public testing::Test {
  protected:
    WidgetTest() {
        backend.memorySource = [this] { return memory; };
    }

    void start() {
        application.setTitle("Quellmark");
        application.CreateForm(form);
        form->show();
    }

    std::vector<int> alphas() const {
        std::vector<int> values;
        for (const auto& call : backend.layered) values.push_back(call.alpha);
        return values;
    }

    // Sets the opacity without a fade, as an earlier state of the widget would have left it.
    void setOpacity(std::uint8_t alpha) {
        form->setAlphaBlendValue(alpha);
        backend.layered.clear();
    }

    void stopAllFades() {
        form->tmr2.setEnabled(false);
        form->tmr3.setEnabled(false);
        form->tmr4.setEnabled(false);
    }

    MemoryStatus memory{2147483647, 1073741824, 4294967295, 3221225472};
    HeadlessBackend backend;
    TApplication application{backend};
    TForm1* form = nullptr;
};

}  // namespace qm
