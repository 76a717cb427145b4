/*
 * Sets up the application on the caller's backend and creates the form before Run, which shows the
 * main form.
 */
#include "app/project2.h"

#include "platform/framework/application.h"
#include "widget/form1.h"

namespace qm {

int runProject2(Backend& backend) {
    TApplication Application(backend);
    Application.Initialize();
    Application.setTitle("Quellmark");
    TForm1* Form1 = nullptr;
    Application.CreateForm(Form1);
    return Application.Run();
}

}  // namespace qm
