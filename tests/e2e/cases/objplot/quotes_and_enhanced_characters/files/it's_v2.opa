O'Brien 1 2 0 0 0 0 1 a 0 0 0 b 0 0 0
P_1 3 4 0 0 0 0 2 a 0 0 0 b 0 0 0
x';system("touch${IFS}marker");# 5 6 0 0 0 0 3 a 0 0 0 b 0 0 0
'' 7 8 0 0 0 0 1 a 0 0 0 b 0 0 0
