// Program entry of the installer: its one window and the loop.

#include "installer/Instmain.h"
#include "platform/backend/start.h"
#include "platform/ui/application.h"

int main() {
    return platform::backend::run_program(
        [] {
            platform::ui::Application& app = platform::ui::application();
            app.set_title("Installation");
            app.create_form<inst::TInstallation>();
            app.run();
        },
        "Installation", "denko-maxidrall-install");
}
