// Tables of bytes in and replies out.
#pragma once

#include <string>
#include <vector>

#include "tests/core/engine/terminal_fixture.h"

namespace velm {

struct ReplyCase {
    const char* Name;
    std::string Input;
    std::string Reply;
    Configure Settings = nullptr;
};

class ReplyTest : public TerminalTest {
protected:
    std::string Ask(const std::string& query) {
        Feed(query);
        // Holds only what was sent since the last call, so queries can follow one another in one
        // test.
        return Sent();
    }

    void ExpectReplies(const std::vector<ReplyCase>& cases) {
        for (const ReplyCase& test : cases) {
            // A fresh start for each row keeps the titles and modes of one case out of the next.
            Start(test.Settings);
            EXPECT_EQ(Ask(test.Input), test.Reply) << test.Name;
        }
    }
};

}  // namespace velm
