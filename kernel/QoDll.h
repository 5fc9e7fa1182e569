// Start-up and shut-down of the kernel; neither reports errors.
#pragma once

void StartUpQoDll();
void ShutDownQoDll();
