// The terminal's document. It holds nothing: what the view shows lives in the core's records.
#pragma once

#include "framework/document.h"

namespace velm {

class CVelm_TerminalDoc : public CDocument {
public:
    static constexpr CRuntimeClass kClass{"CVelm_TerminalDoc", MakeObject<CVelm_TerminalDoc>};
    const CRuntimeClass& GetRuntimeClass() const override { return kClass; }
};

}  // namespace velm
