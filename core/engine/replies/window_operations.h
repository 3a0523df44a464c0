// CSI Ps t: the device acts on the window or asks about it, as far as the settings permit.
#pragma once

namespace velm {

void RunWindowOperation();

}  // namespace velm
