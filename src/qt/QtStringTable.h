// The core's string table speaks the interface's language through Qt's translation: its English
// texts are looked up under the context "StringTable" in the translations the program installed,
// just as the widgets' own texts go through tr().
#pragma once

namespace marelune {

class QtStringTable {
public:
    // The context the table's texts are translated in.
    static constexpr const char* kContext = "StringTable";

    // From now on every text of the table goes through QCoreApplication::translate.
    static void install();
};

}  // namespace marelune
