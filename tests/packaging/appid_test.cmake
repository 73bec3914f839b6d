# Desktop ids made from the web host: a table of hosts and the id each gives.
#   cmake -DAPPID_SCRIPT=packaging/appid.cmake -P appid_test.cmake
include(${APPID_SCRIPT})

set(cases
    "https://www.example.com|com.example.Brisvel"
    "http://example.com|com.example.Brisvel"
    "HTTPS://WWW.Example.COM/|com.example.Brisvel"
    "https://www.example.com/brisvel/help?x=1|com.example.Brisvel"
    "https://download.my-bank.co.uk:8443/path|uk.co.my_bank.download.Brisvel"
    "https://user@www.example.org|org.example.Brisvel"
    "https://1password.example|example._1password.Brisvel"
    "example.com.|com.example.Brisvel"
    "https://127.0.0.1:8080|brisvel"
    "https://localhost|brisvel"
    "https://exa mple.com|brisvel"
    "https://example..com|brisvel"
    "https://ex_ample.com|brisvel"
    "|brisvel"
)

set(failures 0)
foreach(case IN LISTS cases)
    string(FIND "${case}" "|" bar)
    string(SUBSTRING "${case}" 0 ${bar} host)
    math(EXPR after "${bar} + 1")
    string(SUBSTRING "${case}" ${after} -1 expected)
    brisvel_app_id_from_host(id "${host}")
    if(NOT id STREQUAL expected)
        message("host '${host}': got '${id}', expected '${expected}'")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} host(s) gave the wrong id")
endif()
