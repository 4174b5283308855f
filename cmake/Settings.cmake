# The settings of the build. Each can be given on the command line, as in -DTOVALIN_SERVER_BASE=https://example.org/.

set(TOVALIN_DB_KEY "T0va1inUpLoca1Data6aseKey7Qx42Zm9" CACHE STRING "Passphrase of the four databases")
set(TOVALIN_SERVER_BASE "http://127.0.0.1:8437/" CACHE STRING "Base address of the game server, ending in a slash")
set(TOVALIN_SOCIAL_URL "https://social.example/veskgame" CACHE STRING "The makers' page on the social network")
set(TOVALIN_STORE_BASE "https://store.example" CACHE STRING "Scheme and host of the application store")
set(TOVALIN_ANALYTICS_KEY "STANDINANALYTICSKEY0" CACHE STRING "Application key of the analytics service")
set(TOVALIN_ADS_KEY "00000000" CACHE STRING "Application key of the ad-mediation service")

option(TOVALIN_WERROR "Treat warnings as errors" OFF)
option(TOVALIN_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

configure_file(cmake/BuildSettings.h.in generated/BuildSettings.h @ONLY)
