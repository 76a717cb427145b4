#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/port/backend.h"
#include "platform/framework/form.h"
#include "platform/framework/screen.h"

namespace qm {

// Where an error came from: the object a backend called and which of its entry points.
struct ErrorSource {
    const void* object = nullptr;
    int entry = 0;
    friend bool operator==(const ErrorSource&, const ErrorSource&) = default;
};

class TApplication {
  public:
    explicit TApplication(Backend& backend);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    Backend& backend() const { return backend_; }
    TScreen& Screen() { return screen_; }

    void Initialize() {}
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

    // Shows the main form and runs the message loop; returns the exit status.
    int Run();
    // A close request: the loop ends and the program exits with status 0.
    void Terminate();
    // Ends the process at once with this status; nothing of an orderly shutdown runs.
    void ExitProcess(int status) { backend_.exitProcess(status); }

    // Runs an event handler; an error it raises goes to the error report and the program goes
    // on. Every call from a backend into the framework passes here. Returns whether the handler
    // completed; a completed handler ends its source's run of failures.
    template <class F>
    bool guard(ErrorSource source, F&& handler) {
        try {
            std::forward<F>(handler)();
        } catch (const std::exception& error) {
            HandleException(error, source);
            return false;
        }
        if (!reported_.empty()) completed(source);
        return true;
    }
    template <class F>
    bool guard(F&& handler) {
        return guard(ErrorSource{}, std::forward<F>(handler));
    }
    // The error box: the message with the full-stop rule, the title as caption, a stop icon;
    // any mouse capture is cancelled first. While one is open, further errors are not shown, nor
    // is a failure that repeats the last one shown for its source until that source completes.
    void HandleException(const std::exception& error, ErrorSource source = {});

    // The user's regional decimal separator, read at start and on every settings change: one
    // character, "." where the system's is not.
    const std::string& DecimalSeparator() const { return decimalSeparator_; }
    void settingsChanged();

  private:
    struct Reported {
        ErrorSource source;
        std::string message;
    };
    void completed(ErrorSource source);
    bool repeatsLastReport(ErrorSource source, const std::string& message) const;

    Backend& backend_;
    TScreen screen_;
    std::string title_;
    std::string decimalSeparator_;
    std::vector<std::unique_ptr<TForm>> forms_;
    TForm* mainForm_ = nullptr;
    bool reporting_ = false;
    // The last failure shown for each source that has not completed since.
    std::vector<Reported> reported_;
};

}  // namespace qm
