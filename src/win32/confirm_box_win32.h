// What other code may know of the confirmation box's window: its class, for finding it.
#pragma once

// The box's buttons are its children with control ids 1, 2, ... in caption order.
inline constexpr char kConfirmBoxClass[] = "QinsuiConfirmBox";
