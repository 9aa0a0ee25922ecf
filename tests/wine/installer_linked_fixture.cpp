// A DLL that imports the spooler's installation functions, which the import check must
// refuse when it checks them against the plug-in's sources.
extern "C" __declspec(dllimport) void* __stdcall AddPrinterW(wchar_t* server, unsigned long level, unsigned char* info);

void* FixtureAddPrinter() { return AddPrinterW(nullptr, 2, nullptr); }
