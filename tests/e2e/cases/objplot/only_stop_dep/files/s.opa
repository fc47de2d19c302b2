stop-dep
P1 100 200 0 0 0 0 1 a 0 0 0 b 0 0 0
