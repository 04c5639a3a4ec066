#pragma once
#include <string>

// The customer-service contacts shown by the about dialog, read from "Settings/CustomerService".
struct CustomerService {
    std::string qq;
    std::string email;
    std::string phone;

    // The configured contacts; a missing or unreadable file is logged and gives none.
    static CustomerService Load();
};
