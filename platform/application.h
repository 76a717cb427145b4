#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend.h"
#include "platform/form.h"
#include "platform/screen.h"

namespace qm {

class TApplication {
  public:
    explicit TApplication(Backend& backend);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    Backend& backend() const { return backend_; }
    TScreen& Screen() { return screen_; }

    void Initialize() {}
    const std::string& Title() const { return title_; }
    void setTitle(std::string title);

    // Builds the form (its constructor reads the stored description), runs its OnCreate, then
    // creates its window, still hidden. The first form becomes the main form.
    template <class T>
    void CreateForm(T*& reference) {
        auto form = std::make_unique<T>(*this);
        reference = form.get();
        form->OnCreate(form.get());
        form->createHandle();
        if (!mainForm_) mainForm_ = form.get();
        forms_.push_back(std::move(form));
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and runs the message loop; returns the exit status.
    int Run();
    // A close request: the loop ends and the program exits with status 0.
    void Terminate();
    // Ends the process at once with this status; nothing of an orderly shutdown runs.
    void ExitProcess(int status) { backend_.exitProcess(status); }

    // Runs an event handler; an error it raises goes to the error report and the program goes on.
    template <class F>
    void guard(F&& handler) {
        try {
            std::forward<F>(handler)();
        } catch (const std::exception& error) {
            HandleException(error);
        }
    }
    // The error box: the message with the full-stop rule, the title as caption, a stop icon.
    // While one is open, further errors are not shown.
    void HandleException(const std::exception& error);

    // The user's regional decimal separator, read at start and on every settings change: one
    // character, "." where the system's is not.
    const std::string& DecimalSeparator() const { return decimalSeparator_; }
    void settingsChanged();

  private:
    Backend& backend_;
    TScreen screen_;
    std::string title_;
    std::string decimalSeparator_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool reporting_ = false;
};

}  // namespace qm
