// The long texts of the licence and folder pages.
#pragma once

extern const char kLicenceText[];
extern const char kReadMeText[];
