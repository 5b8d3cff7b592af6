#pragma once

// Four pets of the qualities 1, 1, 2 and 4, with the side products 2001, 2012 (stars), 2008 and 2010. Pet 2 has one
// energy; pet 4 a 30-minute production at 5 gold per started minute.
inline constexpr const char* TestPetParamRows = "\t1\tBiscuit\t1\t5\t3\t30\t5\t10\t2\t2001\t1\t0.5\t1\n"
                                                "\t2\tMochi\t1\t5\t1\t20\t5\t10\t2\t2012\t1\t2.5\t2\n"
                                                "\t3\tPip\t2\t6\t4\t45\t4\t15\t3\t2008\t1\t0.4\t3\n"
                                                "\t4\tJuniper\t4\t10\t6\t30\t5\t30\t5\t2010\t3\t1.5\t7\n";
inline constexpr const char* TestPetUpgradeRows = "\t1\t0|10|20|30|40\n"
                                                  "\t2\t0|10|20|30|40|50\n"
                                                  "\t3\t0|10|20|30|40|50|60|70\n"
                                                  "\t4\t0|10|20|30|40|50|60|70|80|90\n";
inline constexpr const char* TestPetLotteryRows = "\t1\t1\t1\t0.5\n"
                                                  "\t2\t1\t2\t0.5\n"
                                                  "\t3\t2\t3\t0.6\n"
                                                  "\t4\t2\t4\t0.4\n";
inline constexpr const char* TestPetHeadPosRows = "\t1\t0,150\n\t2\t0,140\n\t3\t5,110\n\t4\t0,170\n";
