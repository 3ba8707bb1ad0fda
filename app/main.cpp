#include "app/ZelApp.h"

int main(int argc, char** argv)
{
    CZelApp app(argc, argv);
    return app.Run();
}
