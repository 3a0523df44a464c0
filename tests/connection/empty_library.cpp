// A library that has the companion's name but not its entry point.

extern "C" __declspec(dllexport) void SomethingElse() {}
