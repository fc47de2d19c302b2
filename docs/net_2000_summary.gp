set term png size 1200, 900
set output 'net_2000_blunders_opa.png'
set pointsize 1
set title 'X/Y-plane - net_2000_blunders.opa' noenhanced
set xlabel 'X (m)'
set ylabel 'Y (m)'
set format x '%.0f'
set format y '%.0f'
set key off
set grid
set datafile missing '?'
set style line 1 lt 1 lw 1
set style arrow 1 head filled size screen 0.012,15 ls 1
set style arrow 2 head size screen 0.006,90 ls 1
set size ratio -1
set xr [353497.33043:356491.02167]
set yr [5653985.59482:5656979.53218]
set label 1 'N000001' at 354383.370, 5655468.709 point pt 11 offset 0.5, 0.5
set label 2 'C000002' at 354859.166, 5656033.971 point pt 9 offset 0.5, 0.5
set label 3 'N000003' at 354698.708, 5654771.620 point pt 11 offset 0.5, 0.5
set label 4 'T000004' at 354470.152, 5654283.845 point pt 7 offset 0.5, 0.5
set label 5 'T000005' at 354577.436, 5656033.832 point pt 7 offset 0.5, 0.5
set label 6 'N000006' at 355008.907, 5655702.627 point pt 11 offset 0.5, 0.5
set label 7 'N000007' at 355431.912, 5655166.879 point pt 11 offset 0.5, 0.5
set label 8 'N000008' at 356203.667, 5655713.080 point pt 11 offset 0.5, 0.5
set label 9 'N000009' at 354326.138, 5655514.550 point pt 11 offset 0.5, 0.5
set label 10 'N000010' at 355961.147, 5656081.380 point pt 11 offset 0.5, 0.5
set label 11 'T000011' at 354245.296, 5655491.922 point pt 7 offset 0.5, 0.5
set label 12 'T000012' at 354188.726, 5655691.273 point pt 7 offset 0.5, 0.5
set label 13 'T000013' at 353953.783, 5654271.848 point pt 7 offset 0.5, 0.5
set label 14 'T000014' at 354166.060, 5654912.407 point pt 7 offset 0.5, 0.5
set label 15 'T000015' at 354215.796, 5654502.025 point pt 7 offset 0.5, 0.5
set label 16 'N000016' at 354146.267, 5655991.635 point pt 11 offset 0.5, 0.5
set label 17 'T000017' at 355366.964, 5655217.366 point pt 7 offset 0.5, 0.5
set label 18 'N000018' at 354521.607, 5656578.342 point pt 11 offset 0.5, 0.5
set label 19 'N000019' at 356151.200, 5655655.822 point pt 11 offset 0.5, 0.5
set label 20 'T000020' at 354828.073, 5654715.418 point pt 7 offset 0.5, 0.5
set label 21 'N000021' at 353790.930, 5654732.254 point pt 11 offset 0.5, 0.5
set label 22 'T000022' at 355951.681, 5655947.896 point pt 7 offset 0.5, 0.5
set label 23 'N000023' at 354278.118, 5656127.912 point pt 11 offset 0.5, 0.5
set label 24 'N000024' at 354084.063, 5655608.047 point pt 11 offset 0.5, 0.5
set label 25 'T000025' at 355283.663, 5656184.880 point pt 7 offset 0.5, 0.5
set label 26 'T000026' at 354438.655, 5656197.658 point pt 7 offset 0.5, 0.5
set label 27 'C000027' at 354344.781, 5656700.517 point pt 9 offset 0.5, 0.5
set label 28 'N000028' at 356018.754, 5654965.180 point pt 11 offset 0.5, 0.5
set label 29 'N000029' at 354484.572, 5655721.548 point pt 11 offset 0.5, 0.5
set label 30 'T000030' at 356195.580, 5655587.404 point pt 7 offset 0.5, 0.5
set label 31 'C000031' at 354447.665, 5656688.563 point pt 9 offset 0.5, 0.5
set label 32 'N000032' at 355979.448, 5654987.144 point pt 11 offset 0.5, 0.5
set label 33 'T000033' at 353926.517, 5655608.133 point pt 7 offset 0.5, 0.5
set label 34 'T000034' at 355733.156, 5654422.889 point pt 7 offset 0.5, 0.5
set label 35 'T000035' at 355031.593, 5656528.513 point pt 7 offset 0.5, 0.5
set label 36 'N000036' at 355847.494, 5656095.583 point pt 11 offset 0.5, 0.5
set label 37 'T000037' at 353906.733, 5656638.586 point pt 7 offset 0.5, 0.5
set label 38 'C000038' at 355361.795, 5655271.831 point pt 9 offset 0.5, 0.5
set label 39 'N000039' at 354740.191, 5655232.827 point pt 11 offset 0.5, 0.5
set label 40 'N000040' at 354341.634, 5655467.802 point pt 11 offset 0.5, 0.5
set label 41 'T000041' at 355361.736, 5654350.614 point pt 7 offset 0.5, 0.5
set label 42 'N000042' at 354674.733, 5655983.328 point pt 11 offset 0.5, 0.5
set label 43 'T000043' at 354372.186, 5654774.168 point pt 7 offset 0.5, 0.5
set label 44 'N000044' at 353847.469, 5656683.174 point pt 11 offset 0.5, 0.5
set label 45 'N000045' at 355850.525, 5655879.414 point pt 11 offset 0.5, 0.5
set label 46 'T000046' at 354061.523, 5656502.333 point pt 7 offset 0.5, 0.5
set label 47 'T000047' at 355619.640, 5654240.144 point pt 7 offset 0.5, 0.5
set label 48 'T000048' at 354428.762, 5655694.466 point pt 7 offset 0.5, 0.5
set label 49 'T000049' at 355884.942, 5656152.789 point pt 7 offset 0.5, 0.5
set label 50 'N000050' at 355648.362, 5656663.921 point pt 11 offset 0.5, 0.5
set label 51 'T000051' at 353747.809, 5655335.907 point pt 7 offset 0.5, 0.5
set label 52 'T000052' at 353755.387, 5654924.174 point pt 7 offset 0.5, 0.5
set label 53 'N000053' at 354768.111, 5656091.698 point pt 11 offset 0.5, 0.5
set label 54 'T000054' at 354758.828, 5656383.234 point pt 7 offset 0.5, 0.5
set label 55 'T000055' at 355367.561, 5655804.310 point pt 7 offset 0.5, 0.5
set label 56 'T000056' at 354619.323, 5654891.579 point pt 7 offset 0.5, 0.5
set label 57 'T000057' at 353859.168, 5655505.823 point pt 7 offset 0.5, 0.5
set label 58 'T000058' at 355467.968, 5655742.606 point pt 7 offset 0.5, 0.5
set label 59 'T000059' at 354666.218, 5655508.918 point pt 7 offset 0.5, 0.5
set label 60 'T000060' at 354176.605, 5656204.540 point pt 7 offset 0.5, 0.5
set label 61 'C000061' at 355994.181, 5655786.251 point pt 9 offset 0.5, 0.5
set label 62 'T000062' at 356028.560, 5656050.741 point pt 7 offset 0.5, 0.5
set label 63 'T000063' at 355624.138, 5654831.355 point pt 7 offset 0.5, 0.5
set label 64 'C000064' at 355239.482, 5656452.311 point pt 9 offset 0.5, 0.5
set label 65 'T000065' at 355840.369, 5654525.289 point pt 7 offset 0.5, 0.5
set label 66 'T000066' at 355195.530, 5654759.889 point pt 7 offset 0.5, 0.5
set label 67 'N000067' at 355889.667, 5655029.057 point pt 11 offset 0.5, 0.5
set label 68 'C000068' at 354108.643, 5655892.149 point pt 9 offset 0.5, 0.5
set label 69 'C000069' at 353897.827, 5656331.681 point pt 9 offset 0.5, 0.5
set label 70 'N000070' at 355403.238, 5655204.376 point pt 11 offset 0.5, 0.5
set label 71 'T000071' at 354619.735, 5655743.503 point pt 7 offset 0.5, 0.5
set label 72 'T000072' at 355529.564, 5656088.329 point pt 7 offset 0.5, 0.5
set label 73 'N000073' at 355876.108, 5654362.149 point pt 11 offset 0.5, 0.5
set label 74 'T000074' at 354733.668, 5655999.240 point pt 7 offset 0.5, 0.5
set label 75 'C000075' at 354706.288, 5656061.637 point pt 9 offset 0.5, 0.5
set label 76 'T000076' at 354570.966, 5655076.779 point pt 7 offset 0.5, 0.5
set label 77 'N000077' at 355544.151, 5656317.086 point pt 11 offset 0.5, 0.5
set label 78 'C000078' at 354609.146, 5655667.385 point pt 9 offset 0.5, 0.5
set label 79 'T000079' at 355616.982, 5655482.763 point pt 7 offset 0.5, 0.5
set label 80 'N000080' at 356064.741, 5656654.501 point pt 11 offset 0.5, 0.5
set label 81 'T000081' at 356226.942, 5656189.992 point pt 7 offset 0.5, 0.5
set label 82 'T000082' at 354165.192, 5654601.009 point pt 7 offset 0.5, 0.5
set label 83 'C000083' at 353993.754, 5655594.391 point pt 9 offset 0.5, 0.5
set label 84 'T000084' at 354179.116, 5656384.706 point pt 7 offset 0.5, 0.5
set label 85 'T000085' at 355909.431, 5656462.105 point pt 7 offset 0.5, 0.5
set label 86 'T000086' at 354249.107, 5656097.078 point pt 7 offset 0.5, 0.5
set label 87 'T000087' at 353845.995, 5656357.975 point pt 7 offset 0.5, 0.5
set label 88 'N000088' at 356172.677, 5655587.693 point pt 11 offset 0.5, 0.5
set label 89 'T000089' at 355320.611, 5654999.520 point pt 7 offset 0.5, 0.5
set label 90 'N000090' at 355160.469, 5655151.029 point pt 11 offset 0.5, 0.5
set label 91 'N000091' at 354704.238, 5655391.033 point pt 11 offset 0.5, 0.5
set label 92 'T000092' at 353791.107, 5654660.306 point pt 7 offset 0.5, 0.5
set label 93 'T000093' at 355594.497, 5655958.422 point pt 7 offset 0.5, 0.5
set label 94 'T000094' at 356161.985, 5654803.192 point pt 7 offset 0.5, 0.5
set label 95 'N000095' at 353968.603, 5655759.851 point pt 11 offset 0.5, 0.5
set label 96 'T000096' at 355424.813, 5654526.738 point pt 7 offset 0.5, 0.5
set label 97 'T000097' at 353963.680, 5655204.414 point pt 7 offset 0.5, 0.5
set label 98 'N000098' at 354248.698, 5655531.978 point pt 11 offset 0.5, 0.5
set label 99 'T000099' at 354282.260, 5656129.277 point pt 7 offset 0.5, 0.5
set label 100 'T000100' at 354846.326, 5656129.759 point pt 7 offset 0.5, 0.5
set label 101 'T000101' at 355147.821, 5655726.357 point pt 7 offset 0.5, 0.5
set label 102 'N000102' at 354664.909, 5655406.494 point pt 11 offset 0.5, 0.5
set label 103 'C000103' at 354560.714, 5655955.389 point pt 9 offset 0.5, 0.5
set label 104 'T000104' at 353965.770, 5655577.185 point pt 7 offset 0.5, 0.5
set label 105 'N000105' at 354801.359, 5654240.713 point pt 11 offset 0.5, 0.5
set label 106 'T000106' at 355041.772, 5654287.933 point pt 7 offset 0.5, 0.5
set label 107 'C000107' at 355558.021, 5654488.145 point pt 9 offset 0.5, 0.5
set label 108 'T000108' at 355444.808, 5654914.204 point pt 7 offset 0.5, 0.5
set label 109 'N000109' at 355261.099, 5656406.083 point pt 11 offset 0.5, 0.5
set label 110 'T000110' at 355118.505, 5654364.969 point pt 7 offset 0.5, 0.5
set label 111 'T000111' at 355071.063, 5655413.206 point pt 7 offset 0.5, 0.5
set label 112 'T000112' at 353821.732, 5655000.441 point pt 7 offset 0.5, 0.5
set label 113 'N000113' at 355866.272, 5655068.783 point pt 11 offset 0.5, 0.5
set label 114 'T000114' at 355744.167, 5655739.331 point pt 7 offset 0.5, 0.5
set label 115 'N000115' at 354894.520, 5656178.167 point pt 11 offset 0.5, 0.5
set label 116 'N000116' at 353747.173, 5654335.285 point pt 11 offset 0.5, 0.5
set label 117 'N000117' at 355382.854, 5656235.338 point pt 11 offset 0.5, 0.5
set label 118 'N000118' at 354529.944, 5656429.527 point pt 11 offset 0.5, 0.5
set label 119 'T000119' at 354480.527, 5656270.460 point pt 7 offset 0.5, 0.5
set label 120 'T000120' at 354964.296, 5655082.582 point pt 7 offset 0.5, 0.5
set label 121 'T000121' at 355537.177, 5654479.362 point pt 7 offset 0.5, 0.5
set label 122 'N000122' at 354230.118, 5655331.632 point pt 11 offset 0.5, 0.5
set label 123 'T000123' at 353811.257, 5654416.586 point pt 7 offset 0.5, 0.5
set label 124 'N000124' at 353792.665, 5655221.490 point pt 11 offset 0.5, 0.5
set label 125 'N000125' at 356201.093, 5656498.237 point pt 11 offset 0.5, 0.5
set label 126 'T000126' at 354814.261, 5656216.123 point pt 7 offset 0.5, 0.5
set label 127 'T000127' at 355694.390, 5654527.855 point pt 7 offset 0.5, 0.5
set label 128 'N000128' at 354525.717, 5654925.303 point pt 11 offset 0.5, 0.5
set label 129 'T000129' at 354999.665, 5655274.142 point pt 7 offset 0.5, 0.5
set label 130 'N000130' at 355697.100, 5655785.222 point pt 11 offset 0.5, 0.5
set label 131 'T000131' at 354118.279, 5654555.776 point pt 7 offset 0.5, 0.5
set label 132 'T000132' at 354723.993, 5654719.715 point pt 7 offset 0.5, 0.5
set label 133 'T000133' at 355223.211, 5654553.060 point pt 7 offset 0.5, 0.5
set label 134 'N000134' at 354308.446, 5656003.448 point pt 11 offset 0.5, 0.5
set label 135 'T000135' at 355771.205, 5655711.608 point pt 7 offset 0.5, 0.5
set label 136 'T000136' at 354003.928, 5656365.089 point pt 7 offset 0.5, 0.5
set label 137 'N000137' at 355793.903, 5655189.672 point pt 11 offset 0.5, 0.5
set label 138 'T000138' at 354950.774, 5655764.076 point pt 7 offset 0.5, 0.5
set label 139 'N000139' at 355667.936, 5655283.101 point pt 11 offset 0.5, 0.5
set label 140 'N000140' at 355092.347, 5656541.108 point pt 11 offset 0.5, 0.5
set label 141 'N000141' at 355233.991, 5654705.123 point pt 11 offset 0.5, 0.5
set label 142 'N000142' at 354891.846, 5656315.261 point pt 11 offset 0.5, 0.5
set label 143 'N000143' at 355834.443, 5655220.870 point pt 11 offset 0.5, 0.5
set label 144 'T000144' at 356020.341, 5655423.012 point pt 7 offset 0.5, 0.5
set label 145 'T000145' at 355908.251, 5656197.944 point pt 7 offset 0.5, 0.5
set label 146 'N000146' at 354587.441, 5655150.983 point pt 11 offset 0.5, 0.5
set label 147 'T000147' at 354995.896, 5656255.988 point pt 7 offset 0.5, 0.5
set label 148 'T000148' at 355799.400, 5656719.249 point pt 7 offset 0.5, 0.5
set label 149 'T000149' at 356168.745, 5655606.089 point pt 7 offset 0.5, 0.5
set label 150 'N000150' at 354402.719, 5654756.575 point pt 11 offset 0.5, 0.5
set label 151 'N000151' at 353933.511, 5655018.768 point pt 11 offset 0.5, 0.5
set label 152 'N000152' at 355962.873, 5654331.687 point pt 11 offset 0.5, 0.5
set label 153 'T000153' at 354070.811, 5655696.930 point pt 7 offset 0.5, 0.5
set label 154 'T000154' at 356077.064, 5654253.501 point pt 7 offset 0.5, 0.5
set label 155 'C000155' at 355788.414, 5654317.882 point pt 9 offset 0.5, 0.5
set label 156 'T000156' at 355456.683, 5654972.528 point pt 7 offset 0.5, 0.5
set label 157 'T000157' at 355407.056, 5656610.615 point pt 7 offset 0.5, 0.5
set label 158 'N000158' at 355154.734, 5655606.036 point pt 11 offset 0.5, 0.5
set label 159 'T000159' at 355825.896, 5655919.212 point pt 7 offset 0.5, 0.5
set label 160 'T000160' at 355975.465, 5654810.481 point pt 7 offset 0.5, 0.5
set label 161 'T000161' at 355350.565, 5655120.921 point pt 7 offset 0.5, 0.5
set label 162 'N000162' at 355921.613, 5654751.529 point pt 11 offset 0.5, 0.5
set label 163 'N000163' at 355264.290, 5654811.551 point pt 11 offset 0.5, 0.5
set label 164 'T000164' at 355061.703, 5655383.729 point pt 7 offset 0.5, 0.5
set label 165 'T000165' at 354354.436, 5655216.819 point pt 7 offset 0.5, 0.5
set label 166 'T000166' at 355433.826, 5654308.088 point pt 7 offset 0.5, 0.5
set label 167 'T000167' at 354476.420, 5655600.250 point pt 7 offset 0.5, 0.5
set label 168 'N000168' at 356219.809, 5654891.816 point pt 11 offset 0.5, 0.5
set label 169 'N000169' at 356191.956, 5654400.886 point pt 11 offset 0.5, 0.5
set label 170 'C000170' at 353767.696, 5654758.520 point pt 9 offset 0.5, 0.5
set label 171 'N000171' at 354342.176, 5655618.446 point pt 11 offset 0.5, 0.5
set label 172 'T000172' at 356009.929, 5654474.572 point pt 7 offset 0.5, 0.5
set label 173 'T000173' at 354606.506, 5655703.972 point pt 7 offset 0.5, 0.5
set label 174 'N000174' at 354295.289, 5654945.400 point pt 11 offset 0.5, 0.5
set label 175 'T000175' at 354881.360, 5656415.902 point pt 7 offset 0.5, 0.5
set label 176 'N000176' at 355258.014, 5654514.717 point pt 11 offset 0.5, 0.5
set label 177 'N000177' at 354672.059, 5655370.976 point pt 11 offset 0.5, 0.5
set label 178 'N000178' at 354119.436, 5655374.331 point pt 11 offset 0.5, 0.5
set label 179 'T000179' at 355885.461, 5655004.472 point pt 7 offset 0.5, 0.5
set label 180 'T000180' at 356208.517, 5656045.487 point pt 7 offset 0.5, 0.5
set label 181 'N000181' at 355313.302, 5655894.730 point pt 11 offset 0.5, 0.5
set label 182 'T000182' at 355865.468, 5655047.786 point pt 7 offset 0.5, 0.5
set label 183 'C000183' at 354084.333, 5655152.338 point pt 9 offset 0.5, 0.5
set label 184 'T000184' at 354826.008, 5656408.780 point pt 7 offset 0.5, 0.5
set label 185 'T000185' at 355653.189, 5654564.082 point pt 7 offset 0.5, 0.5
set label 186 'C000186' at 355355.255, 5654720.906 point pt 9 offset 0.5, 0.5
set label 187 'T000187' at 354946.605, 5654320.635 point pt 7 offset 0.5, 0.5
set label 188 'N000188' at 355258.458, 5656456.111 point pt 11 offset 0.5, 0.5
set label 189 'N000189' at 353793.318, 5654680.688 point pt 11 offset 0.5, 0.5
set label 190 'T000190' at 353867.196, 5655308.721 point pt 7 offset 0.5, 0.5
set label 191 'T000191' at 355434.164, 5655036.781 point pt 7 offset 0.5, 0.5
set label 192 'N000192' at 354352.937, 5656056.196 point pt 11 offset 0.5, 0.5
set label 193 'N000193' at 355733.436, 5655637.822 point pt 11 offset 0.5, 0.5
set label 194 'N000194' at 355799.719, 5655324.561 point pt 11 offset 0.5, 0.5
set label 195 'T000195' at 354851.214, 5656312.474 point pt 7 offset 0.5, 0.5
set label 196 'C000196' at 355381.773, 5655503.974 point pt 9 offset 0.5, 0.5
set label 197 'T000197' at 356025.129, 5655773.176 point pt 7 offset 0.5, 0.5
set label 198 'T000198' at 355714.447, 5654936.461 point pt 7 offset 0.5, 0.5
set label 199 'N000199' at 355291.029, 5655329.028 point pt 11 offset 0.5, 0.5
set label 200 'T000200' at 354868.069, 5656362.357 point pt 7 offset 0.5, 0.5
set label 201 'N000201' at 354179.506, 5655724.836 point pt 11 offset 0.5, 0.5
set label 202 'T000202' at 355967.824, 5654484.226 point pt 7 offset 0.5, 0.5
set label 203 'T000203' at 354813.716, 5656449.906 point pt 7 offset 0.5, 0.5
set label 204 'T000204' at 354880.683, 5656423.061 point pt 7 offset 0.5, 0.5
set label 205 'T000205' at 353781.105, 5655447.916 point pt 7 offset 0.5, 0.5
set label 206 'T000206' at 354892.545, 5655575.405 point pt 7 offset 0.5, 0.5
set label 207 'N000207' at 354545.217, 5655710.847 point pt 11 offset 0.5, 0.5
set label 208 'T000208' at 355697.272, 5656493.373 point pt 7 offset 0.5, 0.5
set label 209 'T000209' at 354767.794, 5656196.786 point pt 7 offset 0.5, 0.5
set label 210 'N000210' at 356145.460, 5655740.684 point pt 11 offset 0.5, 0.5
set label 211 'N000211' at 354479.895, 5655315.027 point pt 11 offset 0.5, 0.5
set label 212 'T000212' at 354838.213, 5655585.594 point pt 7 offset 0.5, 0.5
set label 213 'N000213' at 354147.000, 5656650.685 point pt 11 offset 0.5, 0.5
set label 214 'T000214' at 354642.264, 5654665.499 point pt 7 offset 0.5, 0.5
set label 215 'T000215' at 354102.622, 5655131.408 point pt 7 offset 0.5, 0.5
set label 216 'T000216' at 356016.578, 5654242.765 point pt 7 offset 0.5, 0.5
set label 217 'N000217' at 354021.073, 5655230.825 point pt 11 offset 0.5, 0.5
set label 218 'T000218' at 355622.255, 5655258.586 point pt 7 offset 0.5, 0.5
set label 219 'T000219' at 354887.600, 5655771.745 point pt 7 offset 0.5, 0.5
set label 220 'N000220' at 355483.707, 5655881.695 point pt 11 offset 0.5, 0.5
set label 221 'T000221' at 355207.539, 5655103.503 point pt 7 offset 0.5, 0.5
set label 222 'T000222' at 353812.610, 5654397.963 point pt 7 offset 0.5, 0.5
set label 223 'T000223' at 355430.743, 5656590.802 point pt 7 offset 0.5, 0.5
set label 224 'C000224' at 355225.279, 5656395.156 point pt 9 offset 0.5, 0.5
set label 225 'C000225' at 355026.621, 5656508.103 point pt 9 offset 0.5, 0.5
set label 226 'T000226' at 355296.758, 5655324.837 point pt 7 offset 0.5, 0.5
set label 227 'T000227' at 354180.228, 5655995.487 point pt 7 offset 0.5, 0.5
set label 228 'T000228' at 355237.877, 5655423.632 point pt 7 offset 0.5, 0.5
set label 229 'N000229' at 354393.630, 5656327.252 point pt 11 offset 0.5, 0.5
set label 230 'N000230' at 356021.935, 5655585.092 point pt 11 offset 0.5, 0.5
set label 231 'T000231' at 353775.636, 5654894.871 point pt 7 offset 0.5, 0.5
set label 232 'N000232' at 354864.106, 5655757.627 point pt 11 offset 0.5, 0.5
set label 233 'C000233' at 355133.433, 5654992.894 point pt 9 offset 0.5, 0.5
set label 234 'T000234' at 354082.439, 5655674.480 point pt 7 offset 0.5, 0.5
set label 235 'T000235' at 354932.229, 5655321.413 point pt 7 offset 0.5, 0.5
set label 236 'T000236' at 354633.139, 5656507.216 point pt 7 offset 0.5, 0.5
set label 237 'T000237' at 354289.798, 5654874.391 point pt 7 offset 0.5, 0.5
set label 238 'T000238' at 355687.014, 5655983.483 point pt 7 offset 0.5, 0.5
set label 239 'N000239' at 354888.351, 5656392.622 point pt 11 offset 0.5, 0.5
set label 240 'T000240' at 355183.053, 5654674.574 point pt 7 offset 0.5, 0.5
set label 241 'T000241' at 355632.882, 5655794.325 point pt 7 offset 0.5, 0.5
set label 242 'T000242' at 354406.647, 5656304.844 point pt 7 offset 0.5, 0.5
set label 243 'N000243' at 353806.913, 5655882.718 point pt 11 offset 0.5, 0.5
set label 244 'C000244' at 355202.479, 5654554.987 point pt 9 offset 0.5, 0.5
set label 245 'N000245' at 354772.058, 5654440.226 point pt 11 offset 0.5, 0.5
set label 246 'T000246' at 354515.404, 5655573.751 point pt 7 offset 0.5, 0.5
set label 247 'T000247' at 355253.221, 5656700.809 point pt 7 offset 0.5, 0.5
set label 248 'T000248' at 355929.226, 5656192.406 point pt 7 offset 0.5, 0.5
set label 249 'T000249' at 356031.317, 5656366.641 point pt 7 offset 0.5, 0.5
set label 250 'T000250' at 354295.238, 5655823.262 point pt 7 offset 0.5, 0.5
set label 251 'T000251' at 355532.559, 5655620.439 point pt 7 offset 0.5, 0.5
set label 252 'N000252' at 354405.989, 5655103.755 point pt 11 offset 0.5, 0.5
set label 253 'C000253' at 354876.084, 5654990.690 point pt 9 offset 0.5, 0.5
set label 254 'C000254' at 356190.551, 5654302.031 point pt 9 offset 0.5, 0.5
set label 255 'C000255' at 354088.508, 5656514.507 point pt 9 offset 0.5, 0.5
set label 256 'T000256' at 355078.891, 5654927.485 point pt 7 offset 0.5, 0.5
set label 257 'C000257' at 354538.587, 5654777.282 point pt 9 offset 0.5, 0.5
set label 258 'T000258' at 354772.601, 5655204.151 point pt 7 offset 0.5, 0.5
set label 259 'C000259' at 355169.621, 5654706.909 point pt 9 offset 0.5, 0.5
set label 260 'C000260' at 355747.858, 5656326.855 point pt 9 offset 0.5, 0.5
set label 261 'N000261' at 356083.491, 5656654.820 point pt 11 offset 0.5, 0.5
set label 262 'T000262' at 355862.259, 5655337.803 point pt 7 offset 0.5, 0.5
set label 263 'T000263' at 355462.895, 5655729.721 point pt 7 offset 0.5, 0.5
set label 264 'N000264' at 356106.763, 5655366.767 point pt 11 offset 0.5, 0.5
set label 265 'N000265' at 354070.183, 5654647.902 point pt 11 offset 0.5, 0.5
set label 266 'C000266' at 353956.851, 5655793.286 point pt 9 offset 0.5, 0.5
set label 267 'N000267' at 354877.768, 5656251.017 point pt 11 offset 0.5, 0.5
set label 268 'C000268' at 354523.034, 5655574.155 point pt 9 offset 0.5, 0.5
set label 269 'T000269' at 355857.651, 5656011.786 point pt 7 offset 0.5, 0.5
set label 270 'T000270' at 355295.899, 5654636.516 point pt 7 offset 0.5, 0.5
set label 271 'N000271' at 355258.763, 5656017.545 point pt 11 offset 0.5, 0.5
set label 272 'T000272' at 354822.116, 5656318.363 point pt 7 offset 0.5, 0.5
set label 273 'T000273' at 354613.991, 5655999.204 point pt 7 offset 0.5, 0.5
set label 274 'C000274' at 355389.303, 5654888.376 point pt 9 offset 0.5, 0.5
set label 275 'N000275' at 354021.986, 5654610.280 point pt 11 offset 0.5, 0.5
set label 276 'T000276' at 355599.949, 5654749.786 point pt 7 offset 0.5, 0.5
set label 277 'C000277' at 355789.534, 5655333.587 point pt 9 offset 0.5, 0.5
set label 278 'N000278' at 356163.894, 5654398.313 point pt 11 offset 0.5, 0.5
set label 279 'N000279' at 354032.169, 5654740.963 point pt 11 offset 0.5, 0.5
set label 280 'T000280' at 354745.586, 5655453.017 point pt 7 offset 0.5, 0.5
set label 281 'T000281' at 355218.807, 5655295.474 point pt 7 offset 0.5, 0.5
set label 282 'T000282' at 354186.119, 5654250.526 point pt 7 offset 0.5, 0.5
set label 283 'N000283' at 356046.574, 5654890.169 point pt 11 offset 0.5, 0.5
set label 284 'N000284' at 355339.021, 5654956.148 point pt 11 offset 0.5, 0.5
set label 285 'N000285' at 354535.094, 5656438.542 point pt 11 offset 0.5, 0.5
set label 286 'T000286' at 355585.084, 5656374.409 point pt 7 offset 0.5, 0.5
set label 287 'T000287' at 354756.953, 5654331.637 point pt 7 offset 0.5, 0.5
set label 288 'T000288' at 356187.518, 5654870.908 point pt 7 offset 0.5, 0.5
set label 289 'T000289' at 354728.502, 5656697.506 point pt 7 offset 0.5, 0.5
set label 290 'T000290' at 355568.759, 5656239.569 point pt 7 offset 0.5, 0.5
set label 291 'C000291' at 354044.679, 5655909.635 point pt 9 offset 0.5, 0.5
set label 292 'C000292' at 353839.307, 5655874.028 point pt 9 offset 0.5, 0.5
set label 293 'N000293' at 355281.059, 5656283.471 point pt 11 offset 0.5, 0.5
set label 294 'N000294' at 355416.331, 5655045.063 point pt 11 offset 0.5, 0.5
set label 295 'C000295' at 353963.502, 5656408.147 point pt 9 offset 0.5, 0.5
set label 296 'N000296' at 354304.373, 5655833.027 point pt 11 offset 0.5, 0.5
set label 297 'C000297' at 354822.993, 5655910.555 point pt 9 offset 0.5, 0.5
set label 298 'T000298' at 355845.593, 5655127.192 point pt 7 offset 0.5, 0.5
set label 299 'T000299' at 355033.586, 5654727.797 point pt 7 offset 0.5, 0.5
set label 300 'N000300' at 353971.774, 5656228.917 point pt 11 offset 0.5, 0.5
set label 301 'T000301' at 355739.265, 5654633.292 point pt 7 offset 0.5, 0.5
set label 302 'N000302' at 355235.601, 5654269.984 point pt 11 offset 0.5, 0.5
set label 303 'C000303' at 355465.775, 5655950.604 point pt 9 offset 0.5, 0.5
set label 304 'T000304' at 355217.035, 5655957.908 point pt 7 offset 0.5, 0.5
set label 305 'N000305' at 354303.288, 5655410.154 point pt 11 offset 0.5, 0.5
set label 306 'T000306' at 355865.833, 5655288.382 point pt 7 offset 0.5, 0.5
set label 307 'N000307' at 354980.079, 5655255.470 point pt 11 offset 0.5, 0.5
set label 308 'T000308' at 355715.611, 5654857.867 point pt 7 offset 0.5, 0.5
set label 309 'T000309' at 356042.204, 5655667.004 point pt 7 offset 0.5, 0.5
set label 310 'N000310' at 355828.128, 5655467.331 point pt 11 offset 0.5, 0.5
set label 311 'T000311' at 354509.388, 5655268.929 point pt 7 offset 0.5, 0.5
set label 312 'N000312' at 355046.496, 5654311.808 point pt 11 offset 0.5, 0.5
set label 313 'T000313' at 354269.332, 5656210.391 point pt 7 offset 0.5, 0.5
set label 314 'T000314' at 356019.735, 5656727.441 point pt 7 offset 0.5, 0.5
set label 315 'N000315' at 354757.274, 5655865.894 point pt 11 offset 0.5, 0.5
set label 316 'T000316' at 355690.590, 5654934.907 point pt 7 offset 0.5, 0.5
set label 317 'T000317' at 353880.497, 5654668.980 point pt 7 offset 0.5, 0.5
set label 318 'C000318' at 354150.565, 5655972.161 point pt 9 offset 0.5, 0.5
set label 319 'T000319' at 354761.055, 5654274.786 point pt 7 offset 0.5, 0.5
set label 320 'T000320' at 354143.646, 5654459.060 point pt 7 offset 0.5, 0.5
set label 321 'N000321' at 354364.215, 5654961.273 point pt 11 offset 0.5, 0.5
set label 322 'N000322' at 355088.445, 5654285.024 point pt 11 offset 0.5, 0.5
set label 323 'T000323' at 354389.486, 5655818.168 point pt 7 offset 0.5, 0.5
set label 324 'N000324' at 355289.240, 5654946.592 point pt 11 offset 0.5, 0.5
set label 325 'C000325' at 354396.230, 5656167.690 point pt 9 offset 0.5, 0.5
set label 326 'N000326' at 356015.149, 5655289.218 point pt 11 offset 0.5, 0.5
set label 327 'N000327' at 353947.944, 5656047.183 point pt 11 offset 0.5, 0.5
set label 328 'T000328' at 354318.675, 5655949.071 point pt 7 offset 0.5, 0.5
set label 329 'N000329' at 355911.654, 5655176.140 point pt 11 offset 0.5, 0.5
set label 330 'T000330' at 353757.959, 5654943.778 point pt 7 offset 0.5, 0.5
set label 331 'T000331' at 354416.776, 5656256.021 point pt 7 offset 0.5, 0.5
set label 332 'C000332' at 354991.967, 5654739.897 point pt 9 offset 0.5, 0.5
set label 333 'N000333' at 356224.674, 5656109.056 point pt 11 offset 0.5, 0.5
set label 334 'T000334' at 355145.762, 5656548.956 point pt 7 offset 0.5, 0.5
set label 335 'T000335' at 354725.093, 5655904.259 point pt 7 offset 0.5, 0.5
set label 336 'T000336' at 354136.282, 5654732.572 point pt 7 offset 0.5, 0.5
set label 337 'C000337' at 354313.134, 5655291.163 point pt 9 offset 0.5, 0.5
set label 338 'T000338' at 353776.915, 5656125.854 point pt 7 offset 0.5, 0.5
set label 339 'N000339' at 353788.815, 5655470.048 point pt 11 offset 0.5, 0.5
set label 340 'C000340' at 355313.298, 5656642.842 point pt 9 offset 0.5, 0.5
set label 341 'N000341' at 354191.893, 5654596.028 point pt 11 offset 0.5, 0.5
set label 342 'C000342' at 354769.079, 5656637.820 point pt 9 offset 0.5, 0.5
set label 343 'N000343' at 355810.230, 5656240.951 point pt 11 offset 0.5, 0.5
set label 344 'N000344' at 355303.586, 5654452.575 point pt 11 offset 0.5, 0.5
set label 345 'N000345' at 355532.670, 5654580.589 point pt 11 offset 0.5, 0.5
set label 346 'T000346' at 353770.220, 5654759.052 point pt 7 offset 0.5, 0.5
set label 347 'T000347' at 354178.923, 5656067.283 point pt 7 offset 0.5, 0.5
set label 348 'T000348' at 356160.377, 5654321.959 point pt 7 offset 0.5, 0.5
set label 349 'N000349' at 353775.356, 5656699.985 point pt 11 offset 0.5, 0.5
set label 350 'T000350' at 354835.637, 5654890.077 point pt 7 offset 0.5, 0.5
set label 351 'N000351' at 355963.859, 5655105.325 point pt 11 offset 0.5, 0.5
set label 352 'T000352' at 356146.056, 5654715.908 point pt 7 offset 0.5, 0.5
set label 353 'T000353' at 353764.238, 5654593.513 point pt 7 offset 0.5, 0.5
set label 354 'T000354' at 354865.504, 5654961.059 point pt 7 offset 0.5, 0.5
set label 355 'N000355' at 353943.577, 5656704.874 point pt 11 offset 0.5, 0.5
set label 356 'N000356' at 355289.884, 5654688.456 point pt 11 offset 0.5, 0.5
set label 357 'N000357' at 355136.259, 5654741.821 point pt 11 offset 0.5, 0.5
set label 358 'T000358' at 355892.464, 5655948.664 point pt 7 offset 0.5, 0.5
set label 359 'T000359' at 354725.828, 5655151.045 point pt 7 offset 0.5, 0.5
set label 360 'T000360' at 354568.912, 5654793.300 point pt 7 offset 0.5, 0.5
set label 361 'T000361' at 355195.848, 5654372.493 point pt 7 offset 0.5, 0.5
set label 362 'T000362' at 353882.138, 5655462.247 point pt 7 offset 0.5, 0.5
set label 363 'N000363' at 355017.955, 5655300.091 point pt 11 offset 0.5, 0.5
set label 364 'T000364' at 355062.956, 5655854.281 point pt 7 offset 0.5, 0.5
set label 365 'T000365' at 355894.242, 5654455.753 point pt 7 offset 0.5, 0.5
set label 366 'T000366' at 353851.812, 5654385.469 point pt 7 offset 0.5, 0.5
set label 367 'N000367' at 354512.718, 5655192.485 point pt 11 offset 0.5, 0.5
set label 368 'T000368' at 356029.339, 5656592.529 point pt 7 offset 0.5, 0.5
set label 369 'N000369' at 354271.749, 5655387.210 point pt 11 offset 0.5, 0.5
set label 370 'N000370' at 355352.052, 5656538.729 point pt 11 offset 0.5, 0.5
set label 371 'T000371' at 354979.411, 5656575.301 point pt 7 offset 0.5, 0.5
set label 372 'N000372' at 355826.518, 5656673.196 point pt 11 offset 0.5, 0.5
set label 373 'T000373' at 355201.086, 5654760.443 point pt 7 offset 0.5, 0.5
set label 374 'T000374' at 355192.466, 5655319.442 point pt 7 offset 0.5, 0.5
set label 375 'N000375' at 356202.356, 5655788.686 point pt 11 offset 0.5, 0.5
set label 376 'N000376' at 355842.344, 5655502.715 point pt 11 offset 0.5, 0.5
set label 377 'C000377' at 354818.933, 5654793.514 point pt 9 offset 0.5, 0.5
set label 378 'T000378' at 354120.218, 5656085.208 point pt 7 offset 0.5, 0.5
set label 379 'C000379' at 355677.100, 5655526.042 point pt 9 offset 0.5, 0.5
set label 380 'T000380' at 355142.789, 5654761.660 point pt 7 offset 0.5, 0.5
set label 381 'N000381' at 353834.762, 5656657.138 point pt 11 offset 0.5, 0.5
set label 382 'T000382' at 354796.583, 5656295.552 point pt 7 offset 0.5, 0.5
set label 383 'T000383' at 353786.905, 5655189.383 point pt 7 offset 0.5, 0.5
set label 384 'T000384' at 354372.072, 5655808.361 point pt 7 offset 0.5, 0.5
set label 385 'T000385' at 356041.357, 5656259.595 point pt 7 offset 0.5, 0.5
set label 386 'T000386' at 354539.859, 5656408.138 point pt 7 offset 0.5, 0.5
set label 387 'T000387' at 355780.551, 5655341.512 point pt 7 offset 0.5, 0.5
set label 388 'T000388' at 355374.736, 5654605.153 point pt 7 offset 0.5, 0.5
set label 389 'T000389' at 354719.637, 5655756.800 point pt 7 offset 0.5, 0.5
set label 390 'T000390' at 356129.171, 5654915.987 point pt 7 offset 0.5, 0.5
set label 391 'T000391' at 354310.490, 5654620.430 point pt 7 offset 0.5, 0.5
set label 392 'C000392' at 355804.020, 5655213.602 point pt 9 offset 0.5, 0.5
set label 393 'N000393' at 355116.659, 5654383.820 point pt 11 offset 0.5, 0.5
set label 394 'T000394' at 354802.559, 5656309.401 point pt 7 offset 0.5, 0.5
set label 395 'T000395' at 354273.459, 5654400.550 point pt 7 offset 0.5, 0.5
set label 396 'N000396' at 354876.579, 5654339.802 point pt 11 offset 0.5, 0.5
set label 397 'T000397' at 355381.184, 5656548.292 point pt 7 offset 0.5, 0.5
set label 398 'T000398' at 355225.557, 5655380.410 point pt 7 offset 0.5, 0.5
set label 399 'C000399' at 354496.573, 5655172.073 point pt 9 offset 0.5, 0.5
set label 400 'T000400' at 355655.806, 5655330.232 point pt 7 offset 0.5, 0.5
set label 401 'T000401' at 354919.065, 5655152.735 point pt 7 offset 0.5, 0.5
set label 402 'T000402' at 355614.758, 5656022.246 point pt 7 offset 0.5, 0.5
set label 403 'T000403' at 355588.107, 5655353.545 point pt 7 offset 0.5, 0.5
set label 404 'T000404' at 355812.070, 5655525.355 point pt 7 offset 0.5, 0.5
set label 405 'N000405' at 355350.536, 5654726.316 point pt 11 offset 0.5, 0.5
set label 406 'N000406' at 355442.070, 5656308.947 point pt 11 offset 0.5, 0.5
set label 407 'N000407' at 355482.783, 5656106.285 point pt 11 offset 0.5, 0.5
set label 408 'T000408' at 354097.075, 5655176.684 point pt 7 offset 0.5, 0.5
set label 409 'N000409' at 354629.753, 5655987.060 point pt 11 offset 0.5, 0.5
set label 410 'C000410' at 355852.772, 5655509.126 point pt 9 offset 0.5, 0.5
set label 411 'N000411' at 354296.149, 5655508.862 point pt 11 offset 0.5, 0.5
set label 412 'C000412' at 354345.022, 5656634.335 point pt 9 offset 0.5, 0.5
set label 413 'T000413' at 354913.510, 5656520.479 point pt 7 offset 0.5, 0.5
set label 414 'T000414' at 354813.848, 5656397.031 point pt 7 offset 0.5, 0.5
set label 415 'T000415' at 354291.432, 5656083.239 point pt 7 offset 0.5, 0.5
set label 416 'T000416' at 356054.567, 5656302.221 point pt 7 offset 0.5, 0.5
set label 417 'T000417' at 355326.941, 5656438.677 point pt 7 offset 0.5, 0.5
set label 418 'T000418' at 353859.375, 5655120.290 point pt 7 offset 0.5, 0.5
set label 419 'T000419' at 354841.412, 5655045.538 point pt 7 offset 0.5, 0.5
set label 420 'T000420' at 355258.806, 5654965.536 point pt 7 offset 0.5, 0.5
set label 421 'N000421' at 355937.910, 5654811.856 point pt 11 offset 0.5, 0.5
set label 422 'T000422' at 355884.799, 5655429.638 point pt 7 offset 0.5, 0.5
set label 423 'T000423' at 354550.726, 5654745.056 point pt 7 offset 0.5, 0.5
set label 424 'T000424' at 354980.668, 5654619.815 point pt 7 offset 0.5, 0.5
set label 425 'C000425' at 353812.415, 5655668.921 point pt 9 offset 0.5, 0.5
set label 426 'T000426' at 354675.145, 5656284.225 point pt 7 offset 0.5, 0.5
set label 427 'N000427' at 354021.717, 5656479.547 point pt 11 offset 0.5, 0.5
set label 428 'N000428' at 355851.905, 5655803.040 point pt 11 offset 0.5, 0.5
set label 429 'N000429' at 355416.400, 5654748.775 point pt 11 offset 0.5, 0.5
set label 430 'N000430' at 354606.976, 5654368.974 point pt 11 offset 0.5, 0.5
set label 431 'C000431' at 354416.471, 5656439.774 point pt 9 offset 0.5, 0.5
set label 432 'N000432' at 355976.016, 5654463.046 point pt 11 offset 0.5, 0.5
set label 433 'T000433' at 355145.200, 5655773.743 point pt 7 offset 0.5, 0.5
set label 434 'T000434' at 355802.179, 5656354.193 point pt 7 offset 0.5, 0.5
set label 435 'T000435' at 354940.970, 5656384.491 point pt 7 offset 0.5, 0.5
set label 436 'C000436' at 354562.988, 5654333.109 point pt 9 offset 0.5, 0.5
set label 437 'T000437' at 353814.440, 5654830.495 point pt 7 offset 0.5, 0.5
set label 438 'T000438' at 354110.133, 5654822.491 point pt 7 offset 0.5, 0.5
set label 439 'N000439' at 354919.925, 5655300.354 point pt 11 offset 0.5, 0.5
set label 440 'N000440' at 354017.569, 5655513.241 point pt 11 offset 0.5, 0.5
set label 441 'T000441' at 355651.616, 5655148.627 point pt 7 offset 0.5, 0.5
set label 442 'T000442' at 355436.357, 5655328.014 point pt 7 offset 0.5, 0.5
set label 443 'C000443' at 353938.365, 5654679.058 point pt 9 offset 0.5, 0.5
set label 444 'N000444' at 354212.911, 5654338.900 point pt 11 offset 0.5, 0.5
set label 445 'T000445' at 354241.823, 5654683.901 point pt 7 offset 0.5, 0.5
set label 446 'T000446' at 356082.155, 5655931.612 point pt 7 offset 0.5, 0.5
set label 447 'T000447' at 354156.770, 5655786.173 point pt 7 offset 0.5, 0.5
set label 448 'T000448' at 353761.396, 5656553.303 point pt 7 offset 0.5, 0.5
set label 449 'C000449' at 354119.782, 5654737.605 point pt 9 offset 0.5, 0.5
set label 450 'T000450' at 356172.812, 5656592.126 point pt 7 offset 0.5, 0.5
set label 451 'N000451' at 355421.734, 5656570.240 point pt 11 offset 0.5, 0.5
set label 452 'C000452' at 353819.354, 5654849.350 point pt 9 offset 0.5, 0.5
set label 453 'T000453' at 354623.984, 5656101.343 point pt 7 offset 0.5, 0.5
set label 454 'C000454' at 353966.070, 5655010.710 point pt 9 offset 0.5, 0.5
set label 455 'N000455' at 355318.426, 5656253.650 point pt 11 offset 0.5, 0.5
set label 456 'T000456' at 354355.453, 5654983.769 point pt 7 offset 0.5, 0.5
set label 457 'T000457' at 354881.416, 5655878.061 point pt 7 offset 0.5, 0.5
set label 458 'N000458' at 354751.777, 5655034.970 point pt 11 offset 0.5, 0.5
set label 459 'N000459' at 354081.045, 5655477.484 point pt 11 offset 0.5, 0.5
set label 460 'T000460' at 354049.545, 5655269.126 point pt 7 offset 0.5, 0.5
set label 461 'T000461' at 355291.685, 5655520.753 point pt 7 offset 0.5, 0.5
set label 462 'N000462' at 354539.774, 5655623.612 point pt 11 offset 0.5, 0.5
set label 463 'N000463' at 355596.942, 5655213.165 point pt 11 offset 0.5, 0.5
set label 464 'C000464' at 356002.749, 5656514.738 point pt 9 offset 0.5, 0.5
set label 465 'N000465' at 354349.633, 5655254.820 point pt 11 offset 0.5, 0.5
set label 466 'N000466' at 356224.262, 5656157.487 point pt 11 offset 0.5, 0.5
set label 467 'N000467' at 356036.196, 5655106.275 point pt 11 offset 0.5, 0.5
set label 468 'N000468' at 354689.321, 5654887.280 point pt 11 offset 0.5, 0.5
set label 469 'T000469' at 354805.040, 5654821.159 point pt 7 offset 0.5, 0.5
set label 470 'C000470' at 354427.313, 5654790.062 point pt 9 offset 0.5, 0.5
set label 471 'T000471' at 354629.016, 5655884.456 point pt 7 offset 0.5, 0.5
set label 472 'N000472' at 354276.887, 5655623.145 point pt 11 offset 0.5, 0.5
set label 473 'T000473' at 355257.945, 5656634.139 point pt 7 offset 0.5, 0.5
set label 474 'N000474' at 355104.877, 5654308.255 point pt 11 offset 0.5, 0.5
set label 475 'T000475' at 355729.587, 5654355.044 point pt 7 offset 0.5, 0.5
set label 476 'N000476' at 355080.711, 5656529.451 point pt 11 offset 0.5, 0.5
set label 477 'N000477' at 354697.861, 5654561.364 point pt 11 offset 0.5, 0.5
set label 478 'C000478' at 356224.287, 5656131.092 point pt 9 offset 0.5, 0.5
set label 479 'N000479' at 355163.074, 5655175.030 point pt 11 offset 0.5, 0.5
set label 480 'T000480' at 355665.219, 5654589.450 point pt 7 offset 0.5, 0.5
set label 481 'T000481' at 355218.590, 5654590.166 point pt 7 offset 0.5, 0.5
set label 482 'N000482' at 356228.683, 5655774.835 point pt 11 offset 0.5, 0.5
set label 483 'N000483' at 353985.956, 5654303.249 point pt 11 offset 0.5, 0.5
set label 484 'T000484' at 355211.783, 5656003.857 point pt 7 offset 0.5, 0.5
set label 485 'N000485' at 354192.240, 5654235.090 point pt 11 offset 0.5, 0.5
set label 486 'T000486' at 354784.057, 5655178.856 point pt 7 offset 0.5, 0.5
set label 487 'T000487' at 354646.528, 5656572.085 point pt 7 offset 0.5, 0.5
set label 488 'T000488' at 356239.534, 5654950.004 point pt 7 offset 0.5, 0.5
set label 489 'N000489' at 355761.482, 5654902.191 point pt 11 offset 0.5, 0.5
set label 490 'N000490' at 354971.071, 5655257.373 point pt 11 offset 0.5, 0.5
set label 491 'T000491' at 355105.678, 5656133.762 point pt 7 offset 0.5, 0.5
set label 492 'T000492' at 355609.481, 5656020.077 point pt 7 offset 0.5, 0.5
set label 493 'T000493' at 354480.586, 5656219.119 point pt 7 offset 0.5, 0.5
set label 494 'C000494' at 355451.227, 5656081.952 point pt 9 offset 0.5, 0.5
set label 495 'T000495' at 354459.228, 5654811.015 point pt 7 offset 0.5, 0.5
set label 496 'T000496' at 355430.322, 5655165.335 point pt 7 offset 0.5, 0.5
set label 497 'N000497' at 355448.846, 5655878.810 point pt 11 offset 0.5, 0.5
set label 498 'N000498' at 354541.911, 5654747.245 point pt 11 offset 0.5, 0.5
set label 499 'T000499' at 355776.242, 5655180.247 point pt 7 offset 0.5, 0.5
set label 500 'T000500' at 353950.301, 5656115.472 point pt 7 offset 0.5, 0.5
set label 501 'N000501' at 354217.670, 5654383.449 point pt 11 offset 0.5, 0.5
set label 502 'C000502' at 354514.688, 5655965.147 point pt 9 offset 0.5, 0.5
set label 503 'T000503' at 355017.255, 5656216.934 point pt 7 offset 0.5, 0.5
set label 504 'T000504' at 354703.486, 5654340.461 point pt 7 offset 0.5, 0.5
set label 505 'T000505' at 354607.849, 5656656.708 point pt 7 offset 0.5, 0.5
set label 506 'N000506' at 355083.298, 5655389.503 point pt 11 offset 0.5, 0.5
set label 507 'T000507' at 354213.376, 5655631.737 point pt 7 offset 0.5, 0.5
set label 508 'T000508' at 353942.548, 5656379.577 point pt 7 offset 0.5, 0.5
set label 509 'T000509' at 355354.368, 5654336.499 point pt 7 offset 0.5, 0.5
set label 510 'T000510' at 354321.045, 5654493.841 point pt 7 offset 0.5, 0.5
set label 511 'T000511' at 354092.763, 5655012.491 point pt 7 offset 0.5, 0.5
set label 512 'T000512' at 353754.124, 5656566.248 point pt 7 offset 0.5, 0.5
set label 513 'T000513' at 354604.171, 5656496.304 point pt 7 offset 0.5, 0.5
set label 514 'T000514' at 356196.031, 5656132.400 point pt 7 offset 0.5, 0.5
set label 515 'N000515' at 353823.276, 5655978.223 point pt 11 offset 0.5, 0.5
set label 516 'T000516' at 356049.638, 5654873.005 point pt 7 offset 0.5, 0.5
set label 517 'N000517' at 354674.168, 5654862.812 point pt 11 offset 0.5, 0.5
set label 518 'N000518' at 355912.555, 5656347.591 point pt 11 offset 0.5, 0.5
set label 519 'T000519' at 355133.923, 5654794.709 point pt 7 offset 0.5, 0.5
set label 520 'N000520' at 355413.069, 5656642.357 point pt 11 offset 0.5, 0.5
set label 521 'T000521' at 355842.940, 5654242.411 point pt 7 offset 0.5, 0.5
set label 522 'T000522' at 353980.666, 5655026.011 point pt 7 offset 0.5, 0.5
set label 523 'T000523' at 354606.226, 5654963.164 point pt 7 offset 0.5, 0.5
set label 524 'T000524' at 354098.267, 5656514.343 point pt 7 offset 0.5, 0.5
set label 525 'N000525' at 354075.134, 5655843.084 point pt 11 offset 0.5, 0.5
set label 526 'T000526' at 354139.322, 5654727.890 point pt 7 offset 0.5, 0.5
set label 527 'T000527' at 353824.785, 5654582.331 point pt 7 offset 0.5, 0.5
set label 528 'N000528' at 355576.724, 5655961.153 point pt 11 offset 0.5, 0.5
set label 529 'T000529' at 355695.388, 5654824.038 point pt 7 offset 0.5, 0.5
set label 530 'T000530' at 354965.277, 5655955.314 point pt 7 offset 0.5, 0.5
set label 531 'T000531' at 356137.679, 5656243.938 point pt 7 offset 0.5, 0.5
set label 532 'C000532' at 355824.919, 5655972.335 point pt 9 offset 0.5, 0.5
set label 533 'T000533' at 354995.725, 5655980.173 point pt 7 offset 0.5, 0.5
set label 534 'N000534' at 355365.412, 5655564.681 point pt 11 offset 0.5, 0.5
set label 535 'C000535' at 354188.468, 5655663.975 point pt 9 offset 0.5, 0.5
set label 536 'T000536' at 354003.161, 5656389.861 point pt 7 offset 0.5, 0.5
set label 537 'T000537' at 355174.314, 5655573.719 point pt 7 offset 0.5, 0.5
set label 538 'T000538' at 354419.608, 5656325.012 point pt 7 offset 0.5, 0.5
set label 539 'N000539' at 355796.520, 5656055.806 point pt 11 offset 0.5, 0.5
set label 540 'T000540' at 354380.178, 5655935.038 point pt 7 offset 0.5, 0.5
set label 541 'T000541' at 354762.741, 5654433.250 point pt 7 offset 0.5, 0.5
set label 542 'T000542' at 355864.536, 5656720.772 point pt 7 offset 0.5, 0.5
set label 543 'T000543' at 355752.693, 5655976.352 point pt 7 offset 0.5, 0.5
set label 544 'T000544' at 354149.602, 5655905.060 point pt 7 offset 0.5, 0.5
set label 545 'T000545' at 354994.827, 5655354.949 point pt 7 offset 0.5, 0.5
set label 546 'T000546' at 354025.561, 5656142.354 point pt 7 offset 0.5, 0.5
set label 547 'T000547' at 354706.536, 5655308.276 point pt 7 offset 0.5, 0.5
set label 548 'T000548' at 354706.307, 5654526.303 point pt 7 offset 0.5, 0.5
set label 549 'N000549' at 355611.600, 5655841.463 point pt 11 offset 0.5, 0.5
set label 550 'C000550' at 354755.986, 5654498.311 point pt 9 offset 0.5, 0.5
set label 551 'C000551' at 354447.536, 5656170.702 point pt 9 offset 0.5, 0.5
set label 552 'N000552' at 355115.173, 5655263.150 point pt 11 offset 0.5, 0.5
set label 553 'T000553' at 354480.541, 5655449.062 point pt 7 offset 0.5, 0.5
set label 554 'N000554' at 354795.614, 5654967.573 point pt 11 offset 0.5, 0.5
set label 555 'C000555' at 354132.047, 5655020.021 point pt 9 offset 0.5, 0.5
set label 556 'N000556' at 354788.642, 5655194.507 point pt 11 offset 0.5, 0.5
set label 557 'N000557' at 355953.464, 5656409.774 point pt 11 offset 0.5, 0.5
set label 558 'T000558' at 355668.376, 5655547.323 point pt 7 offset 0.5, 0.5
set label 559 'T000559' at 355384.093, 5655755.235 point pt 7 offset 0.5, 0.5
set label 560 'T000560' at 353849.339, 5655346.859 point pt 7 offset 0.5, 0.5
set label 561 'T000561' at 355553.584, 5654997.274 point pt 7 offset 0.5, 0.5
set label 562 'N000562' at 354653.946, 5656571.754 point pt 11 offset 0.5, 0.5
set label 563 'C000563' at 355169.735, 5656534.893 point pt 9 offset 0.5, 0.5
set label 564 'T000564' at 354747.428, 5655324.658 point pt 7 offset 0.5, 0.5
set label 565 'N000565' at 355366.564, 5654424.364 point pt 11 offset 0.5, 0.5
set label 566 'C000566' at 355484.576, 5654261.411 point pt 9 offset 0.5, 0.5
set label 567 'T000567' at 354016.174, 5656259.212 point pt 7 offset 0.5, 0.5
set label 568 'C000568' at 354283.262, 5655731.649 point pt 9 offset 0.5, 0.5
set label 569 'T000569' at 354240.352, 5654310.606 point pt 7 offset 0.5, 0.5
set label 570 'N000570' at 355407.779, 5655308.674 point pt 11 offset 0.5, 0.5
set label 571 'T000571' at 354337.655, 5655593.831 point pt 7 offset 0.5, 0.5
set label 572 'T000572' at 353817.342, 5655422.892 point pt 7 offset 0.5, 0.5
set label 573 'T000573' at 355635.392, 5655348.913 point pt 7 offset 0.5, 0.5
set label 574 'N000574' at 355415.005, 5655196.178 point pt 11 offset 0.5, 0.5
set label 575 'T000575' at 354696.578, 5655217.141 point pt 7 offset 0.5, 0.5
set label 576 'T000576' at 354549.150, 5656513.117 point pt 7 offset 0.5, 0.5
set label 577 'N000577' at 355217.025, 5655940.606 point pt 11 offset 0.5, 0.5
set label 578 'T000578' at 355234.517, 5655782.301 point pt 7 offset 0.5, 0.5
set label 579 'T000579' at 355179.189, 5656583.422 point pt 7 offset 0.5, 0.5
set label 580 'T000580' at 354150.993, 5656631.152 point pt 7 offset 0.5, 0.5
set label 581 'T000581' at 355835.606, 5655848.871 point pt 7 offset 0.5, 0.5
set label 582 'T000582' at 355306.166, 5656218.457 point pt 7 offset 0.5, 0.5
set label 583 'N000583' at 354022.629, 5655685.982 point pt 11 offset 0.5, 0.5
set label 584 'T000584' at 354538.329, 5654567.152 point pt 7 offset 0.5, 0.5
set label 585 'T000585' at 354050.171, 5654697.615 point pt 7 offset 0.5, 0.5
set label 586 'N000586' at 355628.724, 5655578.672 point pt 11 offset 0.5, 0.5
set label 587 'T000587' at 354337.565, 5655891.903 point pt 7 offset 0.5, 0.5
set label 588 'C000588' at 355405.238, 5654373.798 point pt 9 offset 0.5, 0.5
set label 589 'T000589' at 355776.131, 5655841.767 point pt 7 offset 0.5, 0.5
set label 590 'T000590' at 354345.249, 5656659.427 point pt 7 offset 0.5, 0.5
set label 591 'T000591' at 354630.495, 5656520.497 point pt 7 offset 0.5, 0.5
set label 592 'T000592' at 353823.405, 5654614.979 point pt 7 offset 0.5, 0.5
set label 593 'T000593' at 354156.777, 5655363.315 point pt 7 offset 0.5, 0.5
set label 594 'N000594' at 355727.360, 5655951.311 point pt 11 offset 0.5, 0.5
set label 595 'T000595' at 356188.691, 5656713.016 point pt 7 offset 0.5, 0.5
set label 596 'N000596' at 355161.989, 5655874.479 point pt 11 offset 0.5, 0.5
set label 597 'T000597' at 355119.028, 5655521.149 point pt 7 offset 0.5, 0.5
set label 598 'N000598' at 354537.772, 5656599.829 point pt 11 offset 0.5, 0.5
set label 599 'T000599' at 355982.868, 5654375.576 point pt 7 offset 0.5, 0.5
set label 600 'N000600' at 353949.066, 5655301.055 point pt 11 offset 0.5, 0.5
set label 601 'T000601' at 355368.234, 5656311.109 point pt 7 offset 0.5, 0.5
set label 602 'C000602' at 354438.308, 5654264.530 point pt 9 offset 0.5, 0.5
set label 603 'C000603' at 355800.954, 5655556.765 point pt 9 offset 0.5, 0.5
set label 604 'T000604' at 356088.718, 5655050.852 point pt 7 offset 0.5, 0.5
set label 605 'C000605' at 354310.037, 5655922.729 point pt 9 offset 0.5, 0.5
set label 606 'N000606' at 354112.109, 5655140.625 point pt 11 offset 0.5, 0.5
set label 607 'T000607' at 355000.945, 5654950.795 point pt 7 offset 0.5, 0.5
set label 608 'N000608' at 353884.785, 5656685.320 point pt 11 offset 0.5, 0.5
set label 609 'C000609' at 354766.384, 5655404.918 point pt 9 offset 0.5, 0.5
set label 610 'T000610' at 355295.802, 5654323.977 point pt 7 offset 0.5, 0.5
set label 611 'N000611' at 353980.212, 5656364.691 point pt 11 offset 0.5, 0.5
set label 612 'C000612' at 355608.659, 5654901.880 point pt 9 offset 0.5, 0.5
set label 613 'T000613' at 355656.242, 5654820.834 point pt 7 offset 0.5, 0.5
set label 614 'T000614' at 354780.709, 5656059.951 point pt 7 offset 0.5, 0.5
set label 615 'N000615' at 355748.665, 5656009.019 point pt 11 offset 0.5, 0.5
set label 616 'T000616' at 354443.810, 5656434.410 point pt 7 offset 0.5, 0.5
set label 617 'T000617' at 355225.272, 5656484.523 point pt 7 offset 0.5, 0.5
set label 618 'T000618' at 355037.377, 5655036.838 point pt 7 offset 0.5, 0.5
set label 619 'T000619' at 356010.831, 5654889.002 point pt 7 offset 0.5, 0.5
set label 620 'C000620' at 356101.334, 5654974.863 point pt 9 offset 0.5, 0.5
set label 621 'T000621' at 355787.582, 5655905.795 point pt 7 offset 0.5, 0.5
set label 622 'T000622' at 355461.949, 5654463.330 point pt 7 offset 0.5, 0.5
set label 623 'T000623' at 356149.152, 5654807.388 point pt 7 offset 0.5, 0.5
set label 624 'C000624' at 353818.981, 5656538.869 point pt 9 offset 0.5, 0.5
set label 625 'T000625' at 355662.320, 5654325.204 point pt 7 offset 0.5, 0.5
set label 626 'T000626' at 355648.054, 5654865.644 point pt 7 offset 0.5, 0.5
set label 627 'T000627' at 354846.469, 5655101.203 point pt 7 offset 0.5, 0.5
set label 628 'T000628' at 355626.742, 5656468.402 point pt 7 offset 0.5, 0.5
set label 629 'T000629' at 355005.914, 5656382.281 point pt 7 offset 0.5, 0.5
set label 630 'N000630' at 355763.924, 5654745.978 point pt 11 offset 0.5, 0.5
set label 631 'N000631' at 356216.968, 5656205.604 point pt 11 offset 0.5, 0.5
set label 632 'N000632' at 355194.686, 5655975.544 point pt 11 offset 0.5, 0.5
set label 633 'N000633' at 355984.467, 5656569.394 point pt 11 offset 0.5, 0.5
set label 634 'N000634' at 355275.404, 5654295.875 point pt 11 offset 0.5, 0.5
set label 635 'N000635' at 355969.580, 5655359.935 point pt 11 offset 0.5, 0.5
set label 636 'C000636' at 355482.624, 5655134.984 point pt 9 offset 0.5, 0.5
set label 637 'T000637' at 353815.604, 5656707.957 point pt 7 offset 0.5, 0.5
set label 638 'N000638' at 355651.893, 5656424.739 point pt 11 offset 0.5, 0.5
set label 639 'C000639' at 354523.556, 5656601.899 point pt 9 offset 0.5, 0.5
set label 640 'T000640' at 356162.254, 5655049.856 point pt 7 offset 0.5, 0.5
set label 641 'T000641' at 354692.432, 5654934.458 point pt 7 offset 0.5, 0.5
set label 642 'T000642' at 354736.929, 5656279.075 point pt 7 offset 0.5, 0.5
set label 643 'T000643' at 356150.431, 5654688.694 point pt 7 offset 0.5, 0.5
set label 644 'N000644' at 354329.387, 5656082.094 point pt 11 offset 0.5, 0.5
set label 645 'N000645' at 354414.713, 5656531.766 point pt 11 offset 0.5, 0.5
set label 646 'T000646' at 354962.620, 5655770.732 point pt 7 offset 0.5, 0.5
set label 647 'C000647' at 355003.683, 5655861.926 point pt 9 offset 0.5, 0.5
set label 648 'T000648' at 354579.548, 5654608.332 point pt 7 offset 0.5, 0.5
set label 649 'T000649' at 356041.310, 5656042.146 point pt 7 offset 0.5, 0.5
set label 650 'T000650' at 353855.491, 5656107.561 point pt 7 offset 0.5, 0.5
set label 651 'N000651' at 356029.863, 5655233.995 point pt 11 offset 0.5, 0.5
set label 652 'N000652' at 355481.886, 5655608.406 point pt 11 offset 0.5, 0.5
set label 653 'T000653' at 355851.646, 5654794.651 point pt 7 offset 0.5, 0.5
set label 654 'T000654' at 354580.291, 5656034.621 point pt 7 offset 0.5, 0.5
set label 655 'C000655' at 354266.482, 5656567.669 point pt 9 offset 0.5, 0.5
set label 656 'C000656' at 355067.223, 5654664.674 point pt 9 offset 0.5, 0.5
set label 657 'T000657' at 354786.327, 5655710.443 point pt 7 offset 0.5, 0.5
set label 658 'N000658' at 354456.918, 5656238.850 point pt 11 offset 0.5, 0.5
set label 659 'N000659' at 354525.388, 5656689.086 point pt 11 offset 0.5, 0.5
set label 660 'N000660' at 355005.817, 5654792.403 point pt 11 offset 0.5, 0.5
set label 661 'N000661' at 354840.105, 5656043.146 point pt 11 offset 0.5, 0.5
set label 662 'T000662' at 355738.818, 5656380.216 point pt 7 offset 0.5, 0.5
set label 663 'T000663' at 356126.133, 5654341.091 point pt 7 offset 0.5, 0.5
set label 664 'T000664' at 356051.909, 5656104.274 point pt 7 offset 0.5, 0.5
set label 665 'N000665' at 354835.441, 5655929.472 point pt 11 offset 0.5, 0.5
set label 666 'N000666' at 355272.065, 5654934.522 point pt 11 offset 0.5, 0.5
set label 667 'N000667' at 354233.637, 5656472.318 point pt 11 offset 0.5, 0.5
set label 668 'N000668' at 356233.668, 5655125.952 point pt 11 offset 0.5, 0.5
set label 669 'T000669' at 356117.054, 5655732.297 point pt 7 offset 0.5, 0.5
set label 670 'C000670' at 355679.253, 5655153.410 point pt 9 offset 0.5, 0.5
set label 671 'T000671' at 355177.658, 5654726.453 point pt 7 offset 0.5, 0.5
set label 672 'T000672' at 353803.528, 5655426.188 point pt 7 offset 0.5, 0.5
set label 673 'N000673' at 354018.113, 5656697.375 point pt 11 offset 0.5, 0.5
set label 674 'C000674' at 355634.405, 5654567.080 point pt 9 offset 0.5, 0.5
set label 675 'T000675' at 353838.319, 5654521.376 point pt 7 offset 0.5, 0.5
set label 676 'N000676' at 355336.987, 5654925.943 point pt 11 offset 0.5, 0.5
set label 677 'T000677' at 353869.003, 5654553.598 point pt 7 offset 0.5, 0.5
set label 678 'T000678' at 354119.624, 5655980.552 point pt 7 offset 0.5, 0.5
set label 679 'N000679' at 354138.428, 5655449.227 point pt 11 offset 0.5, 0.5
set label 680 'T000680' at 355597.242, 5654422.989 point pt 7 offset 0.5, 0.5
set label 681 'T000681' at 354869.893, 5655037.454 point pt 7 offset 0.5, 0.5
set label 682 'T000682' at 353989.267, 5655064.546 point pt 7 offset 0.5, 0.5
set label 683 'N000683' at 355459.803, 5655725.493 point pt 11 offset 0.5, 0.5
set label 684 'N000684' at 353939.169, 5656045.131 point pt 11 offset 0.5, 0.5
set label 685 'T000685' at 355552.406, 5655832.795 point pt 7 offset 0.5, 0.5
set label 686 'N000686' at 355342.250, 5654487.919 point pt 11 offset 0.5, 0.5
set label 687 'C000687' at 354977.975, 5654622.864 point pt 9 offset 0.5, 0.5
set label 688 'T000688' at 354136.428, 5654532.803 point pt 7 offset 0.5, 0.5
set label 689 'T000689' at 356099.225, 5655924.356 point pt 7 offset 0.5, 0.5
set label 690 'T000690' at 355739.299, 5656382.203 point pt 7 offset 0.5, 0.5
set label 691 'N000691' at 355995.651, 5656207.910 point pt 11 offset 0.5, 0.5
set label 692 'T000692' at 355008.943, 5655649.611 point pt 7 offset 0.5, 0.5
set label 693 'N000693' at 355518.777, 5656685.555 point pt 11 offset 0.5, 0.5
set label 694 'C000694' at 354990.912, 5655390.797 point pt 9 offset 0.5, 0.5
set label 695 'T000695' at 355323.200, 5656362.626 point pt 7 offset 0.5, 0.5
set label 696 'T000696' at 355656.744, 5654572.220 point pt 7 offset 0.5, 0.5
set label 697 'T000697' at 354334.331, 5655814.957 point pt 7 offset 0.5, 0.5
set label 698 'T000698' at 355452.322, 5655060.914 point pt 7 offset 0.5, 0.5
set label 699 'T000699' at 355624.283, 5656687.539 point pt 7 offset 0.5, 0.5
set label 700 'N000700' at 354238.367, 5654776.301 point pt 11 offset 0.5, 0.5
set label 701 'T000701' at 355815.114, 5654730.160 point pt 7 offset 0.5, 0.5
set label 702 'N000702' at 356146.978, 5655109.539 point pt 11 offset 0.5, 0.5
set label 703 'T000703' at 354965.774, 5655948.607 point pt 7 offset 0.5, 0.5
set label 704 'T000704' at 354726.247, 5656584.127 point pt 7 offset 0.5, 0.5
set label 705 'T000705' at 353938.466, 5656490.854 point pt 7 offset 0.5, 0.5
set label 706 'T000706' at 354963.195, 5655510.101 point pt 7 offset 0.5, 0.5
set label 707 'N000707' at 354309.758, 5655246.558 point pt 11 offset 0.5, 0.5
set label 708 'T000708' at 354223.198, 5655902.688 point pt 7 offset 0.5, 0.5
set label 709 'T000709' at 355180.180, 5654869.372 point pt 7 offset 0.5, 0.5
set label 710 'T000710' at 354176.686, 5655240.212 point pt 7 offset 0.5, 0.5
set label 711 'N000711' at 354283.749, 5654429.479 point pt 11 offset 0.5, 0.5
set label 712 'N000712' at 355203.462, 5655691.093 point pt 11 offset 0.5, 0.5
set label 713 'T000713' at 353776.450, 5656283.375 point pt 7 offset 0.5, 0.5
set label 714 'N000714' at 354674.596, 5655394.258 point pt 11 offset 0.5, 0.5
set label 715 'T000715' at 354324.459, 5654979.697 point pt 7 offset 0.5, 0.5
set label 716 'T000716' at 355534.054, 5654260.673 point pt 7 offset 0.5, 0.5
set label 717 'T000717' at 354347.134, 5654592.317 point pt 7 offset 0.5, 0.5
set label 718 'T000718' at 354786.058, 5654489.176 point pt 7 offset 0.5, 0.5
set label 719 'T000719' at 354209.866, 5655548.408 point pt 7 offset 0.5, 0.5
set label 720 'T000720' at 355576.845, 5655689.701 point pt 7 offset 0.5, 0.5
set label 721 'T000721' at 355079.249, 5656583.995 point pt 7 offset 0.5, 0.5
set label 722 'N000722' at 354238.806, 5655228.699 point pt 11 offset 0.5, 0.5
set label 723 'T000723' at 353784.758, 5654619.240 point pt 7 offset 0.5, 0.5
set label 724 'T000724' at 354769.116, 5654874.638 point pt 7 offset 0.5, 0.5
set label 725 'T000725' at 355656.091, 5654921.057 point pt 7 offset 0.5, 0.5
set label 726 'T000726' at 354665.527, 5654539.066 point pt 7 offset 0.5, 0.5
set label 727 'N000727' at 354462.207, 5655629.295 point pt 11 offset 0.5, 0.5
set label 728 'T000728' at 355311.143, 5655940.110 point pt 7 offset 0.5, 0.5
set label 729 'T000729' at 354796.127, 5654428.876 point pt 7 offset 0.5, 0.5
set label 730 'T000730' at 355420.473, 5654742.174 point pt 7 offset 0.5, 0.5
set label 731 'T000731' at 356184.315, 5655053.470 point pt 7 offset 0.5, 0.5
set label 732 'T000732' at 355217.036, 5655663.478 point pt 7 offset 0.5, 0.5
set label 733 'T000733' at 355231.034, 5656618.035 point pt 7 offset 0.5, 0.5
set label 734 'T000734' at 354289.892, 5654602.319 point pt 7 offset 0.5, 0.5
set label 735 'C000735' at 354760.348, 5656668.858 point pt 9 offset 0.5, 0.5
set label 736 'T000736' at 354308.781, 5656666.745 point pt 7 offset 0.5, 0.5
set label 737 'T000737' at 355767.922, 5656483.284 point pt 7 offset 0.5, 0.5
set label 738 'T000738' at 355275.582, 5656718.391 point pt 7 offset 0.5, 0.5
set label 739 'N000739' at 354978.495, 5656678.966 point pt 11 offset 0.5, 0.5
set label 740 'C000740' at 353836.570, 5655475.442 point pt 9 offset 0.5, 0.5
set label 741 'T000741' at 356022.610, 5654635.474 point pt 7 offset 0.5, 0.5
set label 742 'T000742' at 353776.622, 5655221.369 point pt 7 offset 0.5, 0.5
set label 743 'N000743' at 355773.154, 5656353.858 point pt 11 offset 0.5, 0.5
set label 744 'N000744' at 353819.555, 5654327.105 point pt 11 offset 0.5, 0.5
set label 745 'T000745' at 355609.080, 5656522.573 point pt 7 offset 0.5, 0.5
set label 746 'C000746' at 354915.566, 5656636.410 point pt 9 offset 0.5, 0.5
set label 747 'T000747' at 354129.819, 5654422.623 point pt 7 offset 0.5, 0.5
set label 748 'T000748' at 353980.809, 5655736.969 point pt 7 offset 0.5, 0.5
set label 749 'T000749' at 355396.846, 5654417.405 point pt 7 offset 0.5, 0.5
set label 750 'T000750' at 355436.464, 5655165.743 point pt 7 offset 0.5, 0.5
set label 751 'C000751' at 354222.220, 5655352.024 point pt 9 offset 0.5, 0.5
set label 752 'T000752' at 354066.185, 5655035.424 point pt 7 offset 0.5, 0.5
set label 753 'N000753' at 354667.052, 5655773.303 point pt 11 offset 0.5, 0.5
set label 754 'N000754' at 353826.943, 5655207.611 point pt 11 offset 0.5, 0.5
set label 755 'N000755' at 354822.524, 5655190.884 point pt 11 offset 0.5, 0.5
set label 756 'T000756' at 355482.373, 5655118.741 point pt 7 offset 0.5, 0.5
set label 757 'T000757' at 355739.192, 5656389.007 point pt 7 offset 0.5, 0.5
set label 758 'T000758' at 353956.700, 5654685.712 point pt 7 offset 0.5, 0.5
set label 759 'N000759' at 354163.863, 5655362.400 point pt 11 offset 0.5, 0.5
set label 760 'T000760' at 354902.678, 5654791.940 point pt 7 offset 0.5, 0.5
set label 761 'T000761' at 354694.673, 5656606.756 point pt 7 offset 0.5, 0.5
set label 762 'T000762' at 354963.120, 5656560.151 point pt 7 offset 0.5, 0.5
set label 763 'N000763' at 355542.509, 5656516.022 point pt 11 offset 0.5, 0.5
set label 764 'N000764' at 354377.567, 5656008.811 point pt 11 offset 0.5, 0.5
set label 765 'T000765' at 354893.708, 5654799.559 point pt 7 offset 0.5, 0.5
set label 766 'N000766' at 355876.913, 5654322.678 point pt 11 offset 0.5, 0.5
set label 767 'N000767' at 354885.036, 5655490.571 point pt 11 offset 0.5, 0.5
set label 768 'T000768' at 353882.398, 5655822.955 point pt 7 offset 0.5, 0.5
set label 769 'T000769' at 354756.869, 5654981.948 point pt 7 offset 0.5, 0.5
set label 770 'N000770' at 354290.671, 5655145.381 point pt 11 offset 0.5, 0.5
set label 771 'C000771' at 354283.603, 5656098.522 point pt 9 offset 0.5, 0.5
set label 772 'C000772' at 354068.227, 5655108.942 point pt 9 offset 0.5, 0.5
set label 773 'T000773' at 355423.507, 5654929.728 point pt 7 offset 0.5, 0.5
set label 774 'T000774' at 356222.524, 5656594.728 point pt 7 offset 0.5, 0.5
set label 775 'T000775' at 355676.979, 5655152.474 point pt 7 offset 0.5, 0.5
set label 776 'T000776' at 354248.422, 5655628.897 point pt 7 offset 0.5, 0.5
set label 777 'T000777' at 355612.711, 5655740.751 point pt 7 offset 0.5, 0.5
set label 778 'T000778' at 353959.875, 5656146.199 point pt 7 offset 0.5, 0.5
set label 779 'N000779' at 353788.614, 5656258.615 point pt 11 offset 0.5, 0.5
set label 780 'N000780' at 355240.051, 5654884.329 point pt 11 offset 0.5, 0.5
set label 781 'T000781' at 354644.240, 5655886.523 point pt 7 offset 0.5, 0.5
set label 782 'T000782' at 353757.905, 5655398.311 point pt 7 offset 0.5, 0.5
set label 783 'T000783' at 355214.130, 5655748.295 point pt 7 offset 0.5, 0.5
set label 784 'T000784' at 353995.890, 5655067.400 point pt 7 offset 0.5, 0.5
set label 785 'N000785' at 354065.578, 5656722.884 point pt 11 offset 0.5, 0.5
set label 786 'T000786' at 354439.335, 5655482.480 point pt 7 offset 0.5, 0.5
set label 787 'T000787' at 354399.043, 5655727.019 point pt 7 offset 0.5, 0.5
set label 788 'T000788' at 355240.724, 5656565.345 point pt 7 offset 0.5, 0.5
set label 789 'N000789' at 356035.729, 5655117.596 point pt 11 offset 0.5, 0.5
set label 790 'C000790' at 355335.526, 5654700.197 point pt 9 offset 0.5, 0.5
set label 791 'T000791' at 354963.218, 5655502.963 point pt 7 offset 0.5, 0.5
set label 792 'T000792' at 355778.790, 5654925.215 point pt 7 offset 0.5, 0.5
set label 793 'T000793' at 355324.727, 5655661.435 point pt 7 offset 0.5, 0.5
set label 794 'T000794' at 353795.556, 5654681.026 point pt 7 offset 0.5, 0.5
set label 795 'T000795' at 354740.869, 5654518.111 point pt 7 offset 0.5, 0.5
set label 796 'T000796' at 355279.598, 5654644.477 point pt 7 offset 0.5, 0.5
set label 797 'C000797' at 354055.214, 5654664.462 point pt 9 offset 0.5, 0.5
set label 798 'T000798' at 354270.350, 5655087.435 point pt 7 offset 0.5, 0.5
set label 799 'N000799' at 355247.534, 5654810.650 point pt 11 offset 0.5, 0.5
set label 800 'T000800' at 354547.302, 5655492.993 point pt 7 offset 0.5, 0.5
set label 801 'T000801' at 355361.208, 5654835.656 point pt 7 offset 0.5, 0.5
set label 802 'T000802' at 355545.782, 5656131.407 point pt 7 offset 0.5, 0.5
set label 803 'T000803' at 355100.628, 5655888.876 point pt 7 offset 0.5, 0.5
set label 804 'N000804' at 354738.609, 5655210.126 point pt 11 offset 0.5, 0.5
set label 805 'T000805' at 354697.584, 5654336.575 point pt 7 offset 0.5, 0.5
set label 806 'C000806' at 355616.465, 5654823.327 point pt 9 offset 0.5, 0.5
set label 807 'T000807' at 354719.809, 5656705.645 point pt 7 offset 0.5, 0.5
set label 808 'T000808' at 355369.681, 5655874.282 point pt 7 offset 0.5, 0.5
set label 809 'T000809' at 355096.744, 5654614.446 point pt 7 offset 0.5, 0.5
set label 810 'T000810' at 355258.895, 5654649.764 point pt 7 offset 0.5, 0.5
set label 811 'T000811' at 354841.441, 5654417.594 point pt 7 offset 0.5, 0.5
set label 812 'N000812' at 355801.379, 5656658.645 point pt 11 offset 0.5, 0.5
set label 813 'T000813' at 354986.392, 5654446.456 point pt 7 offset 0.5, 0.5
set label 814 'N000814' at 355992.918, 5655446.845 point pt 11 offset 0.5, 0.5
set label 815 'T000815' at 355277.984, 5655231.658 point pt 7 offset 0.5, 0.5
set label 816 'T000816' at 354282.321, 5655790.269 point pt 7 offset 0.5, 0.5
set label 817 'N000817' at 353810.290, 5655922.094 point pt 11 offset 0.5, 0.5
set label 818 'T000818' at 354317.499, 5654593.334 point pt 7 offset 0.5, 0.5
set label 819 'T000819' at 355173.894, 5656663.891 point pt 7 offset 0.5, 0.5
set label 820 'T000820' at 355139.174, 5655716.431 point pt 7 offset 0.5, 0.5
set label 821 'C000821' at 355756.279, 5654714.818 point pt 9 offset 0.5, 0.5
set label 822 'N000822' at 354879.229, 5654660.623 point pt 11 offset 0.5, 0.5
set label 823 'T000823' at 354376.873, 5656728.525 point pt 7 offset 0.5, 0.5
set label 824 'N000824' at 353824.929, 5654262.048 point pt 11 offset 0.5, 0.5
set label 825 'T000825' at 354951.144, 5656339.640 point pt 7 offset 0.5, 0.5
set label 826 'N000826' at 355533.343, 5655326.051 point pt 11 offset 0.5, 0.5
set label 827 'T000827' at 355480.669, 5654475.649 point pt 7 offset 0.5, 0.5
set label 828 'T000828' at 354616.421, 5656056.516 point pt 7 offset 0.5, 0.5
set label 829 'N000829' at 354407.898, 5656648.623 point pt 11 offset 0.5, 0.5
set label 830 'T000830' at 354400.681, 5654840.509 point pt 7 offset 0.5, 0.5
set label 831 'T000831' at 354175.208, 5655151.960 point pt 7 offset 0.5, 0.5
set label 832 'N000832' at 355449.091, 5656694.295 point pt 11 offset 0.5, 0.5
set label 833 'N000833' at 354296.480, 5655153.416 point pt 11 offset 0.5, 0.5
set label 834 'N000834' at 355628.948, 5655378.346 point pt 11 offset 0.5, 0.5
set label 835 'T000835' at 355686.725, 5656196.749 point pt 7 offset 0.5, 0.5
set label 836 'C000836' at 355059.629, 5654422.890 point pt 9 offset 0.5, 0.5
set label 837 'N000837' at 354177.599, 5655056.552 point pt 11 offset 0.5, 0.5
set label 838 'T000838' at 354532.305, 5655035.673 point pt 7 offset 0.5, 0.5
set label 839 'N000839' at 354538.361, 5655840.234 point pt 11 offset 0.5, 0.5
set label 840 'T000840' at 356227.722, 5655569.616 point pt 7 offset 0.5, 0.5
set label 841 'T000841' at 353837.660, 5655775.113 point pt 7 offset 0.5, 0.5
set label 842 'T000842' at 354830.718, 5655128.598 point pt 7 offset 0.5, 0.5
set label 843 'C000843' at 355429.346, 5654485.690 point pt 9 offset 0.5, 0.5
set label 844 'N000844' at 355051.263, 5654273.821 point pt 11 offset 0.5, 0.5
set label 845 'T000845' at 354665.700, 5654508.169 point pt 7 offset 0.5, 0.5
set label 846 'T000846' at 354394.973, 5654346.526 point pt 7 offset 0.5, 0.5
set label 847 'T000847' at 354236.445, 5656263.164 point pt 7 offset 0.5, 0.5
set label 848 'T000848' at 354308.890, 5656075.453 point pt 7 offset 0.5, 0.5
set label 849 'N000849' at 354150.969, 5655149.037 point pt 11 offset 0.5, 0.5
set label 850 'T000850' at 354253.627, 5655981.771 point pt 7 offset 0.5, 0.5
set label 851 'T000851' at 355375.711, 5656166.960 point pt 7 offset 0.5, 0.5
set label 852 'C000852' at 353831.893, 5655812.940 point pt 9 offset 0.5, 0.5
set label 853 'T000853' at 355640.962, 5654871.637 point pt 7 offset 0.5, 0.5
set label 854 'C000854' at 355685.770, 5654819.187 point pt 9 offset 0.5, 0.5
set label 855 'N000855' at 354698.850, 5654470.521 point pt 11 offset 0.5, 0.5
set label 856 'C000856' at 354809.799, 5654309.932 point pt 9 offset 0.5, 0.5
set label 857 'T000857' at 355392.331, 5655861.327 point pt 7 offset 0.5, 0.5
set label 858 'T000858' at 354048.697, 5654525.300 point pt 7 offset 0.5, 0.5
set label 859 'T000859' at 354676.689, 5655597.656 point pt 7 offset 0.5, 0.5
set label 860 'T000860' at 354071.791, 5655446.456 point pt 7 offset 0.5, 0.5
set label 861 'T000861' at 354475.098, 5655547.087 point pt 7 offset 0.5, 0.5
set label 862 'T000862' at 354711.729, 5655777.799 point pt 7 offset 0.5, 0.5
set label 863 'N000863' at 353916.820, 5654365.956 point pt 11 offset 0.5, 0.5
set label 864 'T000864' at 356228.440, 5655359.448 point pt 7 offset 0.5, 0.5
set label 865 'N000865' at 354542.655, 5654864.879 point pt 11 offset 0.5, 0.5
set label 866 'T000866' at 356213.313, 5654786.577 point pt 7 offset 0.5, 0.5
set label 867 'T000867' at 354945.401, 5656483.742 point pt 7 offset 0.5, 0.5
set label 868 'N000868' at 355240.898, 5656585.353 point pt 11 offset 0.5, 0.5
set label 869 'T000869' at 354261.173, 5656406.495 point pt 7 offset 0.5, 0.5
set label 870 'T000870' at 354658.924, 5656353.846 point pt 7 offset 0.5, 0.5
set label 871 'T000871' at 354101.465, 5656495.284 point pt 7 offset 0.5, 0.5
set label 872 'T000872' at 355720.107, 5655375.478 point pt 7 offset 0.5, 0.5
set label 873 'T000873' at 355505.058, 5655048.935 point pt 7 offset 0.5, 0.5
set label 874 'N000874' at 355875.665, 5656146.001 point pt 11 offset 0.5, 0.5
set label 875 'T000875' at 354622.977, 5654252.355 point pt 7 offset 0.5, 0.5
set label 876 'N000876' at 356177.094, 5654358.628 point pt 11 offset 0.5, 0.5
set label 877 'C000877' at 354886.727, 5655980.165 point pt 9 offset 0.5, 0.5
set label 878 'N000878' at 353992.518, 5656238.557 point pt 11 offset 0.5, 0.5
set label 879 'T000879' at 355422.110, 5655700.275 point pt 7 offset 0.5, 0.5
set label 880 'C000880' at 354663.888, 5656064.526 point pt 9 offset 0.5, 0.5
set label 881 'T000881' at 355719.026, 5656033.433 point pt 7 offset 0.5, 0.5
set label 882 'T000882' at 355606.889, 5654668.271 point pt 7 offset 0.5, 0.5
set label 883 'N000883' at 354756.052, 5656646.746 point pt 11 offset 0.5, 0.5
set label 884 'C000884' at 355525.350, 5655588.602 point pt 9 offset 0.5, 0.5
set label 885 'C000885' at 355307.697, 5655478.858 point pt 9 offset 0.5, 0.5
set label 886 'N000886' at 353947.543, 5655223.935 point pt 11 offset 0.5, 0.5
set label 887 'T000887' at 354220.017, 5654750.955 point pt 7 offset 0.5, 0.5
set label 888 'N000888' at 356027.028, 5654267.785 point pt 11 offset 0.5, 0.5
set label 889 'N000889' at 355548.928, 5655369.100 point pt 11 offset 0.5, 0.5
set label 890 'N000890' at 355873.460, 5654957.633 point pt 11 offset 0.5, 0.5
set label 891 'C000891' at 354596.648, 5654348.840 point pt 9 offset 0.5, 0.5
set label 892 'T000892' at 353879.448, 5656552.743 point pt 7 offset 0.5, 0.5
set label 893 'T000893' at 355908.865, 5655475.966 point pt 7 offset 0.5, 0.5
set label 894 'T000894' at 353955.259, 5654687.596 point pt 7 offset 0.5, 0.5
set label 895 'T000895' at 355038.304, 5654668.796 point pt 7 offset 0.5, 0.5
set label 896 'T000896' at 355203.478, 5654728.925 point pt 7 offset 0.5, 0.5
set label 897 'N000897' at 354956.369, 5655582.259 point pt 11 offset 0.5, 0.5
set label 898 'N000898' at 356162.052, 5655533.602 point pt 11 offset 0.5, 0.5
set label 899 'T000899' at 355514.845, 5656036.143 point pt 7 offset 0.5, 0.5
set label 900 'T000900' at 354832.616, 5655032.980 point pt 7 offset 0.5, 0.5
set label 901 'C000901' at 355609.827, 5654349.069 point pt 9 offset 0.5, 0.5
set label 902 'T000902' at 355780.431, 5655245.035 point pt 7 offset 0.5, 0.5
set label 903 'N000903' at 354613.855, 5655166.313 point pt 11 offset 0.5, 0.5
set label 904 'N000904' at 356054.036, 5654578.353 point pt 11 offset 0.5, 0.5
set label 905 'N000905' at 354015.461, 5656155.103 point pt 11 offset 0.5, 0.5
set label 906 'C000906' at 355203.722, 5654590.984 point pt 9 offset 0.5, 0.5
set label 907 'N000907' at 354588.736, 5654709.028 point pt 11 offset 0.5, 0.5
set label 908 'T000908' at 355959.433, 5655547.444 point pt 7 offset 0.5, 0.5
set label 909 'C000909' at 353836.454, 5655015.575 point pt 9 offset 0.5, 0.5
set label 910 'N000910' at 355216.114, 5656141.205 point pt 11 offset 0.5, 0.5
set label 911 'T000911' at 355571.812, 5654913.959 point pt 7 offset 0.5, 0.5
set label 912 'N000912' at 355475.754, 5655980.338 point pt 11 offset 0.5, 0.5
set label 913 'N000913' at 354399.785, 5655781.085 point pt 11 offset 0.5, 0.5
set label 914 'T000914' at 354636.927, 5655869.682 point pt 7 offset 0.5, 0.5
set label 915 'C000915' at 355913.760, 5655296.668 point pt 9 offset 0.5, 0.5
set label 916 'T000916' at 354156.175, 5654848.209 point pt 7 offset 0.5, 0.5
set label 917 'N000917' at 353955.753, 5654945.541 point pt 11 offset 0.5, 0.5
set label 918 'N000918' at 354187.652, 5654615.689 point pt 11 offset 0.5, 0.5
set label 919 'N000919' at 354458.948, 5655548.171 point pt 11 offset 0.5, 0.5
set label 920 'C000920' at 355716.554, 5654909.886 point pt 9 offset 0.5, 0.5
set label 921 'N000921' at 354840.514, 5654379.728 point pt 11 offset 0.5, 0.5
set label 922 'T000922' at 354579.002, 5655834.461 point pt 7 offset 0.5, 0.5
set label 923 'C000923' at 356114.982, 5656228.690 point pt 9 offset 0.5, 0.5
set label 924 'C000924' at 355050.602, 5654344.800 point pt 9 offset 0.5, 0.5
set label 925 'T000925' at 353769.305, 5654895.480 point pt 7 offset 0.5, 0.5
set label 926 'T000926' at 354784.122, 5656027.315 point pt 7 offset 0.5, 0.5
set label 927 'T000927' at 353790.423, 5655627.009 point pt 7 offset 0.5, 0.5
set label 928 'T000928' at 355606.234, 5655129.292 point pt 7 offset 0.5, 0.5
set label 929 'N000929' at 354664.464, 5654969.390 point pt 11 offset 0.5, 0.5
set label 930 'T000930' at 354034.488, 5654832.234 point pt 7 offset 0.5, 0.5
set label 931 'T000931' at 355396.025, 5655914.746 point pt 7 offset 0.5, 0.5
set label 932 'T000932' at 355455.628, 5656589.533 point pt 7 offset 0.5, 0.5
set label 933 'N000933' at 355830.795, 5654611.611 point pt 11 offset 0.5, 0.5
set label 934 'C000934' at 354885.965, 5656101.188 point pt 9 offset 0.5, 0.5
set label 935 'N000935' at 353789.437, 5655214.923 point pt 11 offset 0.5, 0.5
set label 936 'N000936' at 354528.130, 5654437.854 point pt 11 offset 0.5, 0.5
set label 937 'N000937' at 353895.643, 5656257.422 point pt 11 offset 0.5, 0.5
set label 938 'T000938' at 355110.955, 5656105.726 point pt 7 offset 0.5, 0.5
set label 939 'N000939' at 355961.134, 5654606.769 point pt 11 offset 0.5, 0.5
set label 940 'N000940' at 355807.281, 5655290.815 point pt 11 offset 0.5, 0.5
set label 941 'N000941' at 354500.088, 5655893.231 point pt 11 offset 0.5, 0.5
set label 942 'T000942' at 355385.846, 5656268.441 point pt 7 offset 0.5, 0.5
set label 943 'T000943' at 355778.406, 5655519.263 point pt 7 offset 0.5, 0.5
set label 944 'T000944' at 356103.964, 5654986.201 point pt 7 offset 0.5, 0.5
set label 945 'T000945' at 354744.998, 5656161.466 point pt 7 offset 0.5, 0.5
set label 946 'N000946' at 354697.154, 5655165.805 point pt 11 offset 0.5, 0.5
set label 947 'N000947' at 354787.372, 5655677.286 point pt 11 offset 0.5, 0.5
set label 948 'T000948' at 356131.161, 5654974.321 point pt 7 offset 0.5, 0.5
set label 949 'N000949' at 354332.259, 5656573.439 point pt 11 offset 0.5, 0.5
set label 950 'N000950' at 355156.674, 5655585.085 point pt 11 offset 0.5, 0.5
set label 951 'C000951' at 354762.076, 5654446.356 point pt 9 offset 0.5, 0.5
set label 952 'T000952' at 353790.602, 5655368.855 point pt 7 offset 0.5, 0.5
set label 953 'T000953' at 354956.314, 5655807.515 point pt 7 offset 0.5, 0.5
set label 954 'C000954' at 353887.763, 5654906.202 point pt 9 offset 0.5, 0.5
set label 955 'T000955' at 354948.911, 5656291.817 point pt 7 offset 0.5, 0.5
set label 956 'T000956' at 355396.860, 5656516.732 point pt 7 offset 0.5, 0.5
set label 957 'T000957' at 355676.399, 5654891.833 point pt 7 offset 0.5, 0.5
set label 958 'T000958' at 354628.163, 5656101.334 point pt 7 offset 0.5, 0.5
set label 959 'T000959' at 355186.348, 5654250.345 point pt 7 offset 0.5, 0.5
set label 960 'N000960' at 353952.666, 5654366.876 point pt 11 offset 0.5, 0.5
set label 961 'T000961' at 355997.276, 5655091.090 point pt 7 offset 0.5, 0.5
set label 962 'T000962' at 353996.174, 5654650.399 point pt 7 offset 0.5, 0.5
set label 963 'T000963' at 354503.500, 5655370.121 point pt 7 offset 0.5, 0.5
set label 964 'T000964' at 354518.230, 5654394.096 point pt 7 offset 0.5, 0.5
set label 965 'T000965' at 355183.350, 5656339.844 point pt 7 offset 0.5, 0.5
set label 966 'C000966' at 355980.672, 5654559.412 point pt 9 offset 0.5, 0.5
set label 967 'T000967' at 354740.247, 5655101.194 point pt 7 offset 0.5, 0.5
set label 968 'T000968' at 354686.507, 5655600.505 point pt 7 offset 0.5, 0.5
set label 969 'T000969' at 354623.807, 5656539.347 point pt 7 offset 0.5, 0.5
set label 970 'T000970' at 355247.291, 5656410.244 point pt 7 offset 0.5, 0.5
set label 971 'N000971' at 355527.079, 5654377.675 point pt 11 offset 0.5, 0.5
set label 972 'N000972' at 356068.527, 5656275.376 point pt 11 offset 0.5, 0.5
set label 973 'T000973' at 354993.966, 5656489.654 point pt 7 offset 0.5, 0.5
set label 974 'N000974' at 353831.317, 5655804.598 point pt 11 offset 0.5, 0.5
set label 975 'T000975' at 354642.605, 5656188.521 point pt 7 offset 0.5, 0.5
set label 976 'N000976' at 355117.379, 5655195.214 point pt 11 offset 0.5, 0.5
set label 977 'T000977' at 354750.031, 5656653.612 point pt 7 offset 0.5, 0.5
set label 978 'T000978' at 354948.847, 5655445.699 point pt 7 offset 0.5, 0.5
set label 979 'T000979' at 356053.159, 5655959.223 point pt 7 offset 0.5, 0.5
set label 980 'T000980' at 355598.768, 5655779.217 point pt 7 offset 0.5, 0.5
set label 981 'C000981' at 354706.612, 5655773.660 point pt 9 offset 0.5, 0.5
set label 982 'T000982' at 356044.602, 5655736.605 point pt 7 offset 0.5, 0.5
set label 983 'T000983' at 354531.966, 5655810.872 point pt 7 offset 0.5, 0.5
set label 984 'T000984' at 354821.204, 5654704.689 point pt 7 offset 0.5, 0.5
set label 985 'N000985' at 354702.211, 5654834.926 point pt 11 offset 0.5, 0.5
set label 986 'T000986' at 354000.677, 5655131.438 point pt 7 offset 0.5, 0.5
set label 987 'N000987' at 354816.803, 5656461.673 point pt 11 offset 0.5, 0.5
set label 988 'T000988' at 354541.243, 5655288.342 point pt 7 offset 0.5, 0.5
set label 989 'T000989' at 355423.923, 5656505.730 point pt 7 offset 0.5, 0.5
set label 990 'C000990' at 356159.423, 5656534.600 point pt 9 offset 0.5, 0.5
set label 991 'C000991' at 355592.235, 5655247.993 point pt 9 offset 0.5, 0.5
set label 992 'T000992' at 354153.338, 5656056.212 point pt 7 offset 0.5, 0.5
set label 993 'N000993' at 355804.405, 5654824.194 point pt 11 offset 0.5, 0.5
set label 994 'T000994' at 353949.629, 5654345.081 point pt 7 offset 0.5, 0.5
set label 995 'N000995' at 355671.777, 5654516.422 point pt 11 offset 0.5, 0.5
set label 996 'T000996' at 354124.783, 5655613.705 point pt 7 offset 0.5, 0.5
set label 997 'C000997' at 353925.154, 5654326.130 point pt 9 offset 0.5, 0.5
set label 998 'T000998' at 355026.967, 5656166.506 point pt 7 offset 0.5, 0.5
set label 999 'N000999' at 355443.615, 5655774.213 point pt 11 offset 0.5, 0.5
set label 1000 'T001000' at 355254.058, 5654940.085 point pt 7 offset 0.5, 0.5
set label 1001 'T001001' at 353955.704, 5654915.233 point pt 7 offset 0.5, 0.5
set label 1002 'N001002' at 354940.090, 5654792.446 point pt 11 offset 0.5, 0.5
set label 1003 'T001003' at 355561.053, 5654750.980 point pt 7 offset 0.5, 0.5
set label 1004 'N001004' at 355169.329, 5655898.263 point pt 11 offset 0.5, 0.5
set label 1005 'C001005' at 354489.541, 5655246.830 point pt 9 offset 0.5, 0.5
set label 1006 'T001006' at 355176.843, 5654815.529 point pt 7 offset 0.5, 0.5
set label 1007 'T001007' at 355135.943, 5655213.298 point pt 7 offset 0.5, 0.5
set label 1008 'T001008' at 354343.024, 5655038.421 point pt 7 offset 0.5, 0.5
set label 1009 'T001009' at 354950.753, 5655904.265 point pt 7 offset 0.5, 0.5
set label 1010 'C001010' at 355870.080, 5656111.540 point pt 9 offset 0.5, 0.5
set label 1011 'T001011' at 355352.383, 5656463.512 point pt 7 offset 0.5, 0.5
set label 1012 'N001012' at 355311.280, 5656302.674 point pt 11 offset 0.5, 0.5
set label 1013 'C001013' at 355996.758, 5654296.180 point pt 9 offset 0.5, 0.5
set label 1014 'N001014' at 353823.581, 5656140.658 point pt 11 offset 0.5, 0.5
set label 1015 'N001015' at 354065.318, 5655201.391 point pt 11 offset 0.5, 0.5
set label 1016 'T001016' at 354645.959, 5655304.021 point pt 7 offset 0.5, 0.5
set label 1017 'N001017' at 355731.773, 5654795.137 point pt 11 offset 0.5, 0.5
set label 1018 'N001018' at 355397.425, 5654317.189 point pt 11 offset 0.5, 0.5
set label 1019 'C001019' at 355953.643, 5654323.903 point pt 9 offset 0.5, 0.5
set label 1020 'T001020' at 355655.768, 5656585.962 point pt 7 offset 0.5, 0.5
set label 1021 'N001021' at 354039.445, 5654570.612 point pt 11 offset 0.5, 0.5
set label 1022 'T001022' at 355168.066, 5655700.978 point pt 7 offset 0.5, 0.5
set label 1023 'N001023' at 355858.320, 5655680.931 point pt 11 offset 0.5, 0.5
set label 1024 'T001024' at 354283.513, 5655080.590 point pt 7 offset 0.5, 0.5
set label 1025 'N001025' at 355036.868, 5655635.458 point pt 11 offset 0.5, 0.5
set label 1026 'C001026' at 355147.960, 5655754.701 point pt 9 offset 0.5, 0.5
set label 1027 'C001027' at 355126.442, 5654265.102 point pt 9 offset 0.5, 0.5
set label 1028 'T001028' at 354977.369, 5656656.249 point pt 7 offset 0.5, 0.5
set label 1029 'T001029' at 355950.243, 5656362.040 point pt 7 offset 0.5, 0.5
set label 1030 'N001030' at 355807.666, 5655910.293 point pt 11 offset 0.5, 0.5
set label 1031 'T001031' at 355229.871, 5654544.380 point pt 7 offset 0.5, 0.5
set label 1032 'N001032' at 354671.870, 5656047.887 point pt 11 offset 0.5, 0.5
set label 1033 'N001033' at 354109.361, 5654608.007 point pt 11 offset 0.5, 0.5
set label 1034 'T001034' at 355161.559, 5656305.483 point pt 7 offset 0.5, 0.5
set label 1035 'N001035' at 354177.211, 5655328.618 point pt 11 offset 0.5, 0.5
set label 1036 'T001036' at 354889.195, 5655294.604 point pt 7 offset 0.5, 0.5
set label 1037 'T001037' at 355915.666, 5654443.591 point pt 7 offset 0.5, 0.5
set label 1038 'T001038' at 355487.901, 5654285.702 point pt 7 offset 0.5, 0.5
set label 1039 'T001039' at 354539.672, 5655489.900 point pt 7 offset 0.5, 0.5
set label 1040 'T001040' at 354275.432, 5654561.830 point pt 7 offset 0.5, 0.5
set label 1041 'T001041' at 353847.799, 5655323.601 point pt 7 offset 0.5, 0.5
set label 1042 'N001042' at 355845.557, 5654998.052 point pt 11 offset 0.5, 0.5
set label 1043 'N001043' at 354800.043, 5654799.090 point pt 11 offset 0.5, 0.5
set label 1044 'T001044' at 356215.699, 5655305.275 point pt 7 offset 0.5, 0.5
set label 1045 'T001045' at 356052.119, 5656232.492 point pt 7 offset 0.5, 0.5
set label 1046 'T001046' at 355536.749, 5654680.226 point pt 7 offset 0.5, 0.5
set label 1047 'T001047' at 355668.171, 5655613.874 point pt 7 offset 0.5, 0.5
set label 1048 'N001048' at 355051.551, 5655621.948 point pt 11 offset 0.5, 0.5
set label 1049 'N001049' at 354054.575, 5656654.386 point pt 11 offset 0.5, 0.5
set label 1050 'T001050' at 355849.912, 5656559.916 point pt 7 offset 0.5, 0.5
set label 1051 'N001051' at 354464.352, 5656370.708 point pt 11 offset 0.5, 0.5
set label 1052 'N001052' at 354396.702, 5654271.881 point pt 11 offset 0.5, 0.5
set label 1053 'T001053' at 354209.665, 5656074.314 point pt 7 offset 0.5, 0.5
set label 1054 'T001054' at 356038.907, 5656659.466 point pt 7 offset 0.5, 0.5
set label 1055 'T001055' at 355863.099, 5655960.380 point pt 7 offset 0.5, 0.5
set label 1056 'T001056' at 355034.803, 5654775.029 point pt 7 offset 0.5, 0.5
set label 1057 'N001057' at 353810.706, 5655598.157 point pt 11 offset 0.5, 0.5
set label 1058 'C001058' at 354894.736, 5655923.498 point pt 9 offset 0.5, 0.5
set label 1059 'T001059' at 355366.726, 5655144.285 point pt 7 offset 0.5, 0.5
set label 1060 'N001060' at 354035.848, 5655615.705 point pt 11 offset 0.5, 0.5
set label 1061 'T001061' at 354618.824, 5655416.242 point pt 7 offset 0.5, 0.5
set label 1062 'T001062' at 355206.452, 5656265.644 point pt 7 offset 0.5, 0.5
set label 1063 'N001063' at 353982.843, 5655478.831 point pt 11 offset 0.5, 0.5
set label 1064 'T001064' at 356126.084, 5655650.987 point pt 7 offset 0.5, 0.5
set label 1065 'T001065' at 355211.483, 5655212.289 point pt 7 offset 0.5, 0.5
set label 1066 'T001066' at 355139.046, 5655159.441 point pt 7 offset 0.5, 0.5
set label 1067 'C001067' at 354663.218, 5654937.280 point pt 9 offset 0.5, 0.5
set label 1068 'N001068' at 355750.781, 5656340.870 point pt 11 offset 0.5, 0.5
set label 1069 'T001069' at 354604.465, 5654724.366 point pt 7 offset 0.5, 0.5
set label 1070 'T001070' at 354787.425, 5655546.422 point pt 7 offset 0.5, 0.5
set label 1071 'T001071' at 353855.424, 5655403.333 point pt 7 offset 0.5, 0.5
set label 1072 'N001072' at 354099.613, 5655090.410 point pt 11 offset 0.5, 0.5
set label 1073 'N001073' at 355228.916, 5656390.357 point pt 11 offset 0.5, 0.5
set label 1074 'T001074' at 355479.329, 5654571.459 point pt 7 offset 0.5, 0.5
set label 1075 'T001075' at 354489.481, 5655160.306 point pt 7 offset 0.5, 0.5
set label 1076 'T001076' at 354231.597, 5655577.745 point pt 7 offset 0.5, 0.5
set label 1077 'T001077' at 354322.924, 5656040.623 point pt 7 offset 0.5, 0.5
set label 1078 'T001078' at 354335.510, 5655155.293 point pt 7 offset 0.5, 0.5
set label 1079 'T001079' at 354261.765, 5656495.146 point pt 7 offset 0.5, 0.5
set label 1080 'T001080' at 354181.304, 5655861.004 point pt 7 offset 0.5, 0.5
set label 1081 'T001081' at 354709.915, 5655635.833 point pt 7 offset 0.5, 0.5
set label 1082 'T001082' at 354100.401, 5655633.644 point pt 7 offset 0.5, 0.5
set label 1083 'T001083' at 354294.743, 5654384.177 point pt 7 offset 0.5, 0.5
set label 1084 'T001084' at 354584.524, 5654737.140 point pt 7 offset 0.5, 0.5
set label 1085 'T001085' at 353865.496, 5654799.847 point pt 7 offset 0.5, 0.5
set label 1086 'T001086' at 354459.357, 5656477.658 point pt 7 offset 0.5, 0.5
set label 1087 'T001087' at 355599.942, 5654344.313 point pt 7 offset 0.5, 0.5
set label 1088 'T001088' at 354486.826, 5656183.656 point pt 7 offset 0.5, 0.5
set label 1089 'T001089' at 355053.332, 5654394.420 point pt 7 offset 0.5, 0.5
set label 1090 'T001090' at 356129.852, 5656398.366 point pt 7 offset 0.5, 0.5
set label 1091 'T001091' at 354182.381, 5655001.944 point pt 7 offset 0.5, 0.5
set label 1092 'T001092' at 355668.176, 5654891.839 point pt 7 offset 0.5, 0.5
set label 1093 'N001093' at 355169.258, 5656341.219 point pt 11 offset 0.5, 0.5
set label 1094 'N001094' at 355756.353, 5656386.682 point pt 11 offset 0.5, 0.5
set label 1095 'N001095' at 353861.050, 5656138.388 point pt 11 offset 0.5, 0.5
set label 1096 'N001096' at 355234.891, 5654480.630 point pt 11 offset 0.5, 0.5
set label 1097 'T001097' at 355611.494, 5655340.874 point pt 7 offset 0.5, 0.5
set label 1098 'N001098' at 356122.329, 5654437.089 point pt 11 offset 0.5, 0.5
set label 1099 'T001099' at 354151.977, 5654674.984 point pt 7 offset 0.5, 0.5
set label 1100 'T001100' at 354682.138, 5655988.228 point pt 7 offset 0.5, 0.5
set label 1101 'N001101' at 354964.993, 5656725.771 point pt 11 offset 0.5, 0.5
set label 1102 'T001102' at 355033.074, 5656345.475 point pt 7 offset 0.5, 0.5
set label 1103 'T001103' at 355315.100, 5655498.993 point pt 7 offset 0.5, 0.5
set label 1104 'N001104' at 355806.943, 5655883.285 point pt 11 offset 0.5, 0.5
set label 1105 'N001105' at 354308.265, 5656358.813 point pt 11 offset 0.5, 0.5
set label 1106 'T001106' at 354459.811, 5656355.050 point pt 7 offset 0.5, 0.5
set label 1107 'T001107' at 354128.515, 5655518.995 point pt 7 offset 0.5, 0.5
set label 1108 'T001108' at 356150.411, 5655514.358 point pt 7 offset 0.5, 0.5
set label 1109 'T001109' at 355629.178, 5656138.184 point pt 7 offset 0.5, 0.5
set label 1110 'C001110' at 356151.205, 5655709.995 point pt 9 offset 0.5, 0.5
set label 1111 'C001111' at 354825.161, 5656660.632 point pt 9 offset 0.5, 0.5
set label 1112 'N001112' at 353994.125, 5654678.234 point pt 11 offset 0.5, 0.5
set label 1113 'T001113' at 356085.400, 5656245.463 point pt 7 offset 0.5, 0.5
set label 1114 'N001114' at 354873.754, 5654943.668 point pt 11 offset 0.5, 0.5
set label 1115 'T001115' at 355405.366, 5655028.359 point pt 7 offset 0.5, 0.5
set label 1116 'N001116' at 354002.410, 5656472.122 point pt 11 offset 0.5, 0.5
set label 1117 'T001117' at 353888.546, 5656597.625 point pt 7 offset 0.5, 0.5
set label 1118 'T001118' at 355041.341, 5655137.663 point pt 7 offset 0.5, 0.5
set label 1119 'T001119' at 354914.523, 5655994.008 point pt 7 offset 0.5, 0.5
set label 1120 'N001120' at 356139.151, 5656063.119 point pt 11 offset 0.5, 0.5
set label 1121 'N001121' at 356074.619, 5654913.369 point pt 11 offset 0.5, 0.5
set label 1122 'T001122' at 354076.665, 5654392.743 point pt 7 offset 0.5, 0.5
set label 1123 'T001123' at 355434.236, 5656313.199 point pt 7 offset 0.5, 0.5
set label 1124 'T001124' at 354906.723, 5656317.615 point pt 7 offset 0.5, 0.5
set label 1125 'C001125' at 355120.958, 5655199.596 point pt 9 offset 0.5, 0.5
set label 1126 'C001126' at 354259.137, 5656515.111 point pt 9 offset 0.5, 0.5
set label 1127 'T001127' at 354872.093, 5654977.716 point pt 7 offset 0.5, 0.5
set label 1128 'T001128' at 354906.404, 5656645.291 point pt 7 offset 0.5, 0.5
set label 1129 'N001129' at 355607.146, 5655607.740 point pt 11 offset 0.5, 0.5
set label 1130 'N001130' at 354611.386, 5655489.845 point pt 11 offset 0.5, 0.5
set label 1131 'N001131' at 356063.472, 5656416.080 point pt 11 offset 0.5, 0.5
set label 1132 'T001132' at 354717.690, 5654956.801 point pt 7 offset 0.5, 0.5
set label 1133 'T001133' at 354332.179, 5654414.357 point pt 7 offset 0.5, 0.5
set label 1134 'N001134' at 354373.960, 5656432.735 point pt 11 offset 0.5, 0.5
set label 1135 'T001135' at 354186.894, 5655441.130 point pt 7 offset 0.5, 0.5
set label 1136 'T001136' at 354961.700, 5655202.935 point pt 7 offset 0.5, 0.5
set label 1137 'T001137' at 354283.570, 5654721.444 point pt 7 offset 0.5, 0.5
set label 1138 'T001138' at 356122.596, 5655907.076 point pt 7 offset 0.5, 0.5
set label 1139 'T001139' at 354084.028, 5656075.484 point pt 7 offset 0.5, 0.5
set label 1140 'T001140' at 355226.056, 5655818.791 point pt 7 offset 0.5, 0.5
set label 1141 'C001141' at 356171.214, 5655417.746 point pt 9 offset 0.5, 0.5
set label 1142 'T001142' at 354201.227, 5655572.658 point pt 7 offset 0.5, 0.5
set label 1143 'T001143' at 354344.456, 5654734.879 point pt 7 offset 0.5, 0.5
set label 1144 'T001144' at 355012.290, 5656536.308 point pt 7 offset 0.5, 0.5
set label 1145 'T001145' at 355101.800, 5656588.965 point pt 7 offset 0.5, 0.5
set label 1146 'T001146' at 354613.945, 5656563.224 point pt 7 offset 0.5, 0.5
set label 1147 'T001147' at 354580.738, 5655913.469 point pt 7 offset 0.5, 0.5
set label 1148 'T001148' at 355780.415, 5654811.045 point pt 7 offset 0.5, 0.5
set label 1149 'T001149' at 356105.342, 5655134.655 point pt 7 offset 0.5, 0.5
set label 1150 'N001150' at 354658.734, 5654849.926 point pt 11 offset 0.5, 0.5
set label 1151 'N001151' at 356230.090, 5654701.206 point pt 11 offset 0.5, 0.5
set label 1152 'N001152' at 354024.963, 5655927.476 point pt 11 offset 0.5, 0.5
set label 1153 'T001153' at 355295.372, 5654384.861 point pt 7 offset 0.5, 0.5
set label 1154 'C001154' at 354062.809, 5655813.816 point pt 9 offset 0.5, 0.5
set label 1155 'T001155' at 355423.305, 5655314.396 point pt 7 offset 0.5, 0.5
set label 1156 'T001156' at 356166.660, 5655186.267 point pt 7 offset 0.5, 0.5
set label 1157 'N001157' at 354935.014, 5656463.959 point pt 11 offset 0.5, 0.5
set label 1158 'N001158' at 353981.972, 5655651.917 point pt 11 offset 0.5, 0.5
set label 1159 'N001159' at 354456.389, 5656083.198 point pt 11 offset 0.5, 0.5
set label 1160 'T001160' at 354037.750, 5655284.374 point pt 7 offset 0.5, 0.5
set label 1161 'T001161' at 354871.878, 5656598.873 point pt 7 offset 0.5, 0.5
set label 1162 'N001162' at 354894.672, 5655833.475 point pt 11 offset 0.5, 0.5
set label 1163 'N001163' at 355453.221, 5654526.767 point pt 11 offset 0.5, 0.5
set label 1164 'T001164' at 354677.637, 5655586.249 point pt 7 offset 0.5, 0.5
set label 1165 'N001165' at 354101.749, 5655157.489 point pt 11 offset 0.5, 0.5
set label 1166 'T001166' at 355566.640, 5655736.069 point pt 7 offset 0.5, 0.5
set label 1167 'N001167' at 356000.796, 5655840.175 point pt 11 offset 0.5, 0.5
set label 1168 'N001168' at 354675.966, 5654771.344 point pt 11 offset 0.5, 0.5
set label 1169 'T001169' at 356233.936, 5656001.627 point pt 7 offset 0.5, 0.5
set label 1170 'N001170' at 355063.142, 5656147.247 point pt 11 offset 0.5, 0.5
set label 1171 'C001171' at 355271.972, 5655898.093 point pt 9 offset 0.5, 0.5
set label 1172 'N001172' at 355096.697, 5654574.858 point pt 11 offset 0.5, 0.5
set label 1173 'T001173' at 355103.160, 5654455.848 point pt 7 offset 0.5, 0.5
set label 1174 'T001174' at 355319.320, 5654867.239 point pt 7 offset 0.5, 0.5
set label 1175 'T001175' at 356075.883, 5655350.668 point pt 7 offset 0.5, 0.5
set label 1176 'T001176' at 355768.516, 5656040.902 point pt 7 offset 0.5, 0.5
set label 1177 'T001177' at 355819.986, 5655281.817 point pt 7 offset 0.5, 0.5
set label 1178 'T001178' at 353890.309, 5656358.843 point pt 7 offset 0.5, 0.5
set label 1179 'T001179' at 354874.445, 5655540.504 point pt 7 offset 0.5, 0.5
set label 1180 'C001180' at 355199.363, 5655747.145 point pt 9 offset 0.5, 0.5
set label 1181 'T001181' at 354689.080, 5654595.826 point pt 7 offset 0.5, 0.5
set label 1182 'T001182' at 355470.860, 5655642.948 point pt 7 offset 0.5, 0.5
set label 1183 'T001183' at 355996.281, 5656371.505 point pt 7 offset 0.5, 0.5
set label 1184 'T001184' at 355465.474, 5655405.237 point pt 7 offset 0.5, 0.5
set label 1185 'T001185' at 355999.624, 5655522.527 point pt 7 offset 0.5, 0.5
set label 1186 'N001186' at 355829.751, 5655344.520 point pt 11 offset 0.5, 0.5
set label 1187 'T001187' at 355126.197, 5656420.088 point pt 7 offset 0.5, 0.5
set label 1188 'N001188' at 355953.359, 5655500.882 point pt 11 offset 0.5, 0.5
set label 1189 'T001189' at 354823.248, 5654913.382 point pt 7 offset 0.5, 0.5
set label 1190 'C001190' at 354985.636, 5654959.944 point pt 9 offset 0.5, 0.5
set label 1191 'T001191' at 354285.146, 5656701.745 point pt 7 offset 0.5, 0.5
set label 1192 'T001192' at 355726.740, 5656521.409 point pt 7 offset 0.5, 0.5
set label 1193 'T001193' at 355348.783, 5656497.662 point pt 7 offset 0.5, 0.5
set label 1194 'T001194' at 353747.011, 5655136.915 point pt 7 offset 0.5, 0.5
set label 1195 'T001195' at 355364.144, 5654448.997 point pt 7 offset 0.5, 0.5
set label 1196 'T001196' at 355558.520, 5655640.649 point pt 7 offset 0.5, 0.5
set label 1197 'T001197' at 354086.019, 5655568.904 point pt 7 offset 0.5, 0.5
set label 1198 'T001198' at 355467.555, 5656160.969 point pt 7 offset 0.5, 0.5
set label 1199 'T001199' at 355808.632, 5656022.477 point pt 7 offset 0.5, 0.5
set label 1200 'T001200' at 355571.883, 5656443.233 point pt 7 offset 0.5, 0.5
set label 1201 'N001201' at 353761.118, 5655475.036 point pt 11 offset 0.5, 0.5
set label 1202 'T001202' at 355247.435, 5655475.001 point pt 7 offset 0.5, 0.5
set label 1203 'T001203' at 353746.805, 5655426.384 point pt 7 offset 0.5, 0.5
set label 1204 'T001204' at 354467.682, 5655133.037 point pt 7 offset 0.5, 0.5
set label 1205 'T001205' at 354736.544, 5654720.666 point pt 7 offset 0.5, 0.5
set label 1206 'T001206' at 354429.493, 5655541.647 point pt 7 offset 0.5, 0.5
set label 1207 'T001207' at 356079.595, 5654931.647 point pt 7 offset 0.5, 0.5
set label 1208 'T001208' at 353748.561, 5654694.454 point pt 7 offset 0.5, 0.5
set label 1209 'T001209' at 355301.360, 5655041.737 point pt 7 offset 0.5, 0.5
set label 1210 'N001210' at 355353.570, 5656596.969 point pt 11 offset 0.5, 0.5
set label 1211 'T001211' at 354037.555, 5654579.342 point pt 7 offset 0.5, 0.5
set label 1212 'N001212' at 354406.708, 5654674.614 point pt 11 offset 0.5, 0.5
set label 1213 'N001213' at 354475.068, 5656568.302 point pt 11 offset 0.5, 0.5
set label 1214 'N001214' at 354140.723, 5655903.320 point pt 11 offset 0.5, 0.5
set label 1215 'T001215' at 355776.940, 5655821.933 point pt 7 offset 0.5, 0.5
set label 1216 'N001216' at 354655.662, 5654350.320 point pt 11 offset 0.5, 0.5
set label 1217 'T001217' at 355339.322, 5656011.521 point pt 7 offset 0.5, 0.5
set label 1218 'T001218' at 355202.828, 5655269.688 point pt 7 offset 0.5, 0.5
set label 1219 'T001219' at 355928.205, 5655485.885 point pt 7 offset 0.5, 0.5
set label 1220 'T001220' at 354663.400, 5654465.309 point pt 7 offset 0.5, 0.5
set label 1221 'C001221' at 355157.113, 5655622.215 point pt 9 offset 0.5, 0.5
set label 1222 'T001222' at 355533.301, 5655726.422 point pt 7 offset 0.5, 0.5
set label 1223 'N001223' at 353866.558, 5656239.668 point pt 11 offset 0.5, 0.5
set label 1224 'T001224' at 355199.691, 5655458.468 point pt 7 offset 0.5, 0.5
set label 1225 'T001225' at 355115.185, 5656279.066 point pt 7 offset 0.5, 0.5
set label 1226 'T001226' at 355505.053, 5655670.271 point pt 7 offset 0.5, 0.5
set label 1227 'T001227' at 354312.566, 5654851.909 point pt 7 offset 0.5, 0.5
set label 1228 'N001228' at 355641.637, 5655566.892 point pt 11 offset 0.5, 0.5
set label 1229 'N001229' at 355665.194, 5656044.323 point pt 11 offset 0.5, 0.5
set label 1230 'N001230' at 354009.201, 5654366.811 point pt 11 offset 0.5, 0.5
set label 1231 'T001231' at 354260.385, 5654402.961 point pt 7 offset 0.5, 0.5
set label 1232 'T001232' at 354459.874, 5656006.463 point pt 7 offset 0.5, 0.5
set label 1233 'T001233' at 354528.934, 5655152.230 point pt 7 offset 0.5, 0.5
set label 1234 'N001234' at 354669.610, 5655365.427 point pt 11 offset 0.5, 0.5
set label 1235 'T001235' at 355956.985, 5656251.340 point pt 7 offset 0.5, 0.5
set label 1236 'C001236' at 355830.164, 5655703.496 point pt 9 offset 0.5, 0.5
set label 1237 'T001237' at 354213.803, 5655263.604 point pt 7 offset 0.5, 0.5
set label 1238 'T001238' at 354140.127, 5655428.819 point pt 7 offset 0.5, 0.5
set label 1239 'T001239' at 354482.421, 5654772.613 point pt 7 offset 0.5, 0.5
set label 1240 'T001240' at 355032.363, 5654690.918 point pt 7 offset 0.5, 0.5
set label 1241 'T001241' at 354059.136, 5655199.354 point pt 7 offset 0.5, 0.5
set label 1242 'T001242' at 355833.682, 5655634.411 point pt 7 offset 0.5, 0.5
set label 1243 'T001243' at 353829.990, 5655499.530 point pt 7 offset 0.5, 0.5
set label 1244 'N001244' at 354019.961, 5655119.268 point pt 11 offset 0.5, 0.5
set label 1245 'N001245' at 355038.962, 5655509.364 point pt 11 offset 0.5, 0.5
set label 1246 'T001246' at 355492.452, 5654972.666 point pt 7 offset 0.5, 0.5
set label 1247 'N001247' at 355669.695, 5655105.881 point pt 11 offset 0.5, 0.5
set label 1248 'N001248' at 355467.395, 5655317.313 point pt 11 offset 0.5, 0.5
set label 1249 'T001249' at 356189.431, 5654388.674 point pt 7 offset 0.5, 0.5
set label 1250 'C001250' at 355191.012, 5656222.786 point pt 9 offset 0.5, 0.5
set label 1251 'N001251' at 355932.098, 5655114.963 point pt 11 offset 0.5, 0.5
set label 1252 'T001252' at 355333.067, 5656316.300 point pt 7 offset 0.5, 0.5
set label 1253 'N001253' at 355924.835, 5654904.490 point pt 11 offset 0.5, 0.5
set label 1254 'C001254' at 354192.152, 5654481.608 point pt 9 offset 0.5, 0.5
set label 1255 'N001255' at 354788.889, 5655393.155 point pt 11 offset 0.5, 0.5
set label 1256 'T001256' at 354400.562, 5654707.379 point pt 7 offset 0.5, 0.5
set label 1257 'T001257' at 355897.409, 5656708.203 point pt 7 offset 0.5, 0.5
set label 1258 'T001258' at 354921.292, 5655596.449 point pt 7 offset 0.5, 0.5
set label 1259 'T001259' at 356214.874, 5655058.279 point pt 7 offset 0.5, 0.5
set label 1260 'T001260' at 353805.260, 5655195.542 point pt 7 offset 0.5, 0.5
set label 1261 'N001261' at 355544.310, 5656184.093 point pt 11 offset 0.5, 0.5
set label 1262 'T001262' at 355706.308, 5654413.597 point pt 7 offset 0.5, 0.5
set label 1263 'T001263' at 355152.847, 5654421.065 point pt 7 offset 0.5, 0.5
set label 1264 'T001264' at 353920.513, 5655848.762 point pt 7 offset 0.5, 0.5
set label 1265 'T001265' at 354850.337, 5655780.955 point pt 7 offset 0.5, 0.5
set label 1266 'N001266' at 354278.492, 5655363.469 point pt 11 offset 0.5, 0.5
set label 1267 'N001267' at 355089.415, 5655650.587 point pt 11 offset 0.5, 0.5
set label 1268 'N001268' at 354223.361, 5654682.894 point pt 11 offset 0.5, 0.5
set label 1269 'N001269' at 355035.758, 5656612.723 point pt 11 offset 0.5, 0.5
set label 1270 'C001270' at 354697.545, 5655189.377 point pt 9 offset 0.5, 0.5
set label 1271 'N001271' at 354017.615, 5654925.284 point pt 11 offset 0.5, 0.5
set label 1272 'T001272' at 354977.793, 5656668.990 point pt 7 offset 0.5, 0.5
set label 1273 'T001273' at 355788.858, 5655609.664 point pt 7 offset 0.5, 0.5
set label 1274 'T001274' at 354082.684, 5655575.874 point pt 7 offset 0.5, 0.5
set label 1275 'T001275' at 356157.364, 5655360.622 point pt 7 offset 0.5, 0.5
set label 1276 'T001276' at 355138.472, 5656278.454 point pt 7 offset 0.5, 0.5
set label 1277 'T001277' at 353876.798, 5654398.920 point pt 7 offset 0.5, 0.5
set label 1278 'N001278' at 353756.059, 5656060.054 point pt 11 offset 0.5, 0.5
set label 1279 'T001279' at 354229.437, 5655975.502 point pt 7 offset 0.5, 0.5
set label 1280 'T001280' at 354877.685, 5655235.562 point pt 7 offset 0.5, 0.5
set label 1281 'N001281' at 354058.402, 5655281.969 point pt 11 offset 0.5, 0.5
set label 1282 'N001282' at 355896.212, 5655427.783 point pt 11 offset 0.5, 0.5
set label 1283 'T001283' at 355239.132, 5654882.420 point pt 7 offset 0.5, 0.5
set label 1284 'T001284' at 354119.392, 5656195.678 point pt 7 offset 0.5, 0.5
set label 1285 'T001285' at 353839.307, 5656582.575 point pt 7 offset 0.5, 0.5
set label 1286 'N001286' at 353990.014, 5656107.994 point pt 11 offset 0.5, 0.5
set label 1287 'T001287' at 354369.792, 5655755.754 point pt 7 offset 0.5, 0.5
set label 1288 'C001288' at 354375.318, 5656224.790 point pt 9 offset 0.5, 0.5
set label 1289 'N001289' at 354488.957, 5655275.413 point pt 11 offset 0.5, 0.5
set label 1290 'T001290' at 355603.428, 5654836.121 point pt 7 offset 0.5, 0.5
set label 1291 'T001291' at 354093.080, 5655950.600 point pt 7 offset 0.5, 0.5
set label 1292 'N001292' at 354812.160, 5655180.293 point pt 11 offset 0.5, 0.5
set label 1293 'T001293' at 353999.067, 5656193.251 point pt 7 offset 0.5, 0.5
set label 1294 'T001294' at 354966.401, 5655483.520 point pt 7 offset 0.5, 0.5
set label 1295 'T001295' at 354030.205, 5656619.172 point pt 7 offset 0.5, 0.5
set label 1296 'T001296' at 354366.148, 5654702.809 point pt 7 offset 0.5, 0.5
set label 1297 'T001297' at 354537.862, 5654441.714 point pt 7 offset 0.5, 0.5
set label 1298 'T001298' at 354595.368, 5656599.821 point pt 7 offset 0.5, 0.5
set label 1299 'N001299' at 354891.597, 5654665.561 point pt 11 offset 0.5, 0.5
set label 1300 'T001300' at 354315.878, 5656497.604 point pt 7 offset 0.5, 0.5
set label 1301 'T001301' at 356001.573, 5655827.313 point pt 7 offset 0.5, 0.5
set label 1302 'T001302' at 355692.553, 5654429.110 point pt 7 offset 0.5, 0.5
set label 1303 'T001303' at 355559.800, 5656022.972 point pt 7 offset 0.5, 0.5
set label 1304 'C001304' at 355830.909, 5655231.948 point pt 9 offset 0.5, 0.5
set label 1305 'T001305' at 353813.276, 5654489.826 point pt 7 offset 0.5, 0.5
set label 1306 'T001306' at 355499.917, 5655802.011 point pt 7 offset 0.5, 0.5
set label 1307 'C001307' at 355601.553, 5655462.146 point pt 9 offset 0.5, 0.5
set label 1308 'N001308' at 354674.455, 5656678.023 point pt 11 offset 0.5, 0.5
set label 1309 'N001309' at 355451.951, 5655453.173 point pt 11 offset 0.5, 0.5
set label 1310 'N001310' at 354164.456, 5656430.754 point pt 11 offset 0.5, 0.5
set label 1311 'N001311' at 353859.990, 5655116.552 point pt 11 offset 0.5, 0.5
set label 1312 'N001312' at 354788.203, 5656086.667 point pt 11 offset 0.5, 0.5
set label 1313 'T001313' at 354679.732, 5655864.356 point pt 7 offset 0.5, 0.5
set label 1314 'N001314' at 353800.184, 5655079.327 point pt 11 offset 0.5, 0.5
set label 1315 'N001315' at 354119.081, 5655441.955 point pt 11 offset 0.5, 0.5
set label 1316 'N001316' at 355527.353, 5656423.648 point pt 11 offset 0.5, 0.5
set label 1317 'T001317' at 355096.477, 5655193.067 point pt 7 offset 0.5, 0.5
set label 1318 'T001318' at 353861.122, 5656052.479 point pt 7 offset 0.5, 0.5
set label 1319 'T001319' at 355685.641, 5655826.323 point pt 7 offset 0.5, 0.5
set label 1320 'T001320' at 355987.411, 5656303.967 point pt 7 offset 0.5, 0.5
set label 1321 'T001321' at 355138.759, 5654302.544 point pt 7 offset 0.5, 0.5
set label 1322 'T001322' at 354819.535, 5654759.868 point pt 7 offset 0.5, 0.5
set label 1323 'N001323' at 355379.240, 5655164.024 point pt 11 offset 0.5, 0.5
set label 1324 'T001324' at 354559.552, 5654941.351 point pt 7 offset 0.5, 0.5
set label 1325 'N001325' at 355587.637, 5654510.253 point pt 11 offset 0.5, 0.5
set label 1326 'T001326' at 354073.476, 5654403.929 point pt 7 offset 0.5, 0.5
set label 1327 'T001327' at 355886.240, 5654815.288 point pt 7 offset 0.5, 0.5
set label 1328 'T001328' at 354186.077, 5656173.486 point pt 7 offset 0.5, 0.5
set label 1329 'T001329' at 355697.492, 5656636.012 point pt 7 offset 0.5, 0.5
set label 1330 'N001330' at 354876.779, 5655429.967 point pt 11 offset 0.5, 0.5
set label 1331 'N001331' at 355610.638, 5656685.864 point pt 11 offset 0.5, 0.5
set label 1332 'T001332' at 355299.050, 5655098.717 point pt 7 offset 0.5, 0.5
set label 1333 'C001333' at 355135.010, 5654885.316 point pt 9 offset 0.5, 0.5
set label 1334 'N001334' at 355230.789, 5655828.722 point pt 11 offset 0.5, 0.5
set label 1335 'T001335' at 355493.772, 5654433.448 point pt 7 offset 0.5, 0.5
set label 1336 'T001336' at 355841.346, 5655558.580 point pt 7 offset 0.5, 0.5
set label 1337 'C001337' at 355702.199, 5655597.816 point pt 9 offset 0.5, 0.5
set label 1338 'N001338' at 355956.591, 5654786.766 point pt 11 offset 0.5, 0.5
set label 1339 'T001339' at 354984.276, 5656064.532 point pt 7 offset 0.5, 0.5
set label 1340 'N001340' at 355767.835, 5656255.571 point pt 11 offset 0.5, 0.5
set label 1341 'N001341' at 355116.012, 5656033.005 point pt 11 offset 0.5, 0.5
set label 1342 'N001342' at 355379.657, 5654606.358 point pt 11 offset 0.5, 0.5
set label 1343 'N001343' at 355272.740, 5655440.951 point pt 11 offset 0.5, 0.5
set label 1344 'C001344' at 355263.511, 5655183.153 point pt 9 offset 0.5, 0.5
set label 1345 'T001345' at 354097.567, 5655359.292 point pt 7 offset 0.5, 0.5
set label 1346 'N001346' at 355656.697, 5655199.596 point pt 11 offset 0.5, 0.5
set label 1347 'N001347' at 355960.254, 5655225.658 point pt 11 offset 0.5, 0.5
set label 1348 'N001348' at 354696.694, 5654943.939 point pt 11 offset 0.5, 0.5
set label 1349 'N001349' at 353797.490, 5655290.551 point pt 11 offset 0.5, 0.5
set label 1350 'N001350' at 355388.038, 5655009.571 point pt 11 offset 0.5, 0.5
set label 1351 'N001351' at 355934.012, 5654717.064 point pt 11 offset 0.5, 0.5
set label 1352 'N001352' at 354665.617, 5654799.021 point pt 11 offset 0.5, 0.5
set label 1353 'C001353' at 355772.807, 5654389.753 point pt 9 offset 0.5, 0.5
set label 1354 'N001354' at 354093.823, 5656670.364 point pt 11 offset 0.5, 0.5
set label 1355 'N001355' at 353774.604, 5656635.837 point pt 11 offset 0.5, 0.5
set label 1356 'T001356' at 354158.427, 5654381.640 point pt 7 offset 0.5, 0.5
set label 1357 'N001357' at 353962.880, 5655992.918 point pt 11 offset 0.5, 0.5
set label 1358 'T001358' at 354697.706, 5656410.030 point pt 7 offset 0.5, 0.5
set label 1359 'T001359' at 354770.278, 5654608.339 point pt 7 offset 0.5, 0.5
set label 1360 'T001360' at 354765.889, 5655415.578 point pt 7 offset 0.5, 0.5
set label 1361 'N001361' at 354895.535, 5656469.308 point pt 11 offset 0.5, 0.5
set label 1362 'T001362' at 353846.148, 5656432.206 point pt 7 offset 0.5, 0.5
set label 1363 'N001363' at 354239.713, 5654686.179 point pt 11 offset 0.5, 0.5
set label 1364 'N001364' at 355138.276, 5655891.478 point pt 11 offset 0.5, 0.5
set label 1365 'T001365' at 353902.362, 5655956.839 point pt 7 offset 0.5, 0.5
set label 1366 'T001366' at 354858.777, 5655811.257 point pt 7 offset 0.5, 0.5
set label 1367 'T001367' at 354815.106, 5654903.348 point pt 7 offset 0.5, 0.5
set label 1368 'N001368' at 354988.038, 5655197.419 point pt 11 offset 0.5, 0.5
set label 1369 'N001369' at 355530.915, 5656668.176 point pt 11 offset 0.5, 0.5
set label 1370 'T001370' at 353779.351, 5655055.403 point pt 7 offset 0.5, 0.5
set label 1371 'T001371' at 353846.079, 5655454.750 point pt 7 offset 0.5, 0.5
set label 1372 'T001372' at 354101.445, 5656054.813 point pt 7 offset 0.5, 0.5
set label 1373 'T001373' at 355055.984, 5654268.682 point pt 7 offset 0.5, 0.5
set label 1374 'T001374' at 354641.927, 5654543.130 point pt 7 offset 0.5, 0.5
set label 1375 'N001375' at 355884.216, 5655252.806 point pt 11 offset 0.5, 0.5
set label 1376 'N001376' at 356079.757, 5656515.110 point pt 11 offset 0.5, 0.5
set label 1377 'N001377' at 354180.593, 5655692.630 point pt 11 offset 0.5, 0.5
set label 1378 'T001378' at 355644.891, 5655903.377 point pt 7 offset 0.5, 0.5
set label 1379 'T001379' at 354950.614, 5654571.657 point pt 7 offset 0.5, 0.5
set label 1380 'N001380' at 355569.847, 5656443.637 point pt 11 offset 0.5, 0.5
set label 1381 'T001381' at 354701.390, 5654988.757 point pt 7 offset 0.5, 0.5
set label 1382 'N001382' at 355062.159, 5655231.212 point pt 11 offset 0.5, 0.5
set label 1383 'T001383' at 355458.855, 5656506.814 point pt 7 offset 0.5, 0.5
set label 1384 'T001384' at 355938.307, 5654847.121 point pt 7 offset 0.5, 0.5
set label 1385 'T001385' at 355047.988, 5655852.596 point pt 7 offset 0.5, 0.5
set label 1386 'T001386' at 355537.828, 5655069.381 point pt 7 offset 0.5, 0.5
set label 1387 'T001387' at 355374.369, 5656029.213 point pt 7 offset 0.5, 0.5
set label 1388 'T001388' at 354031.311, 5654476.196 point pt 7 offset 0.5, 0.5
set label 1389 'T001389' at 355682.012, 5655929.497 point pt 7 offset 0.5, 0.5
set label 1390 'T001390' at 355134.220, 5656372.724 point pt 7 offset 0.5, 0.5
set label 1391 'N001391' at 355822.316, 5655122.769 point pt 11 offset 0.5, 0.5
set label 1392 'T001392' at 356108.747, 5656295.841 point pt 7 offset 0.5, 0.5
set label 1393 'T001393' at 356216.665, 5654236.917 point pt 7 offset 0.5, 0.5
set label 1394 'T001394' at 355385.163, 5655613.622 point pt 7 offset 0.5, 0.5
set label 1395 'T001395' at 354762.207, 5656336.187 point pt 7 offset 0.5, 0.5
set label 1396 'T001396' at 355826.789, 5655942.164 point pt 7 offset 0.5, 0.5
set label 1397 'T001397' at 355195.673, 5655431.582 point pt 7 offset 0.5, 0.5
set label 1398 'T001398' at 355193.408, 5655193.072 point pt 7 offset 0.5, 0.5
set label 1399 'T001399' at 354001.103, 5656646.481 point pt 7 offset 0.5, 0.5
set label 1400 'T001400' at 355698.801, 5654400.495 point pt 7 offset 0.5, 0.5
set label 1401 'T001401' at 353938.959, 5655373.314 point pt 7 offset 0.5, 0.5
set label 1402 'T001402' at 355917.279, 5656408.509 point pt 7 offset 0.5, 0.5
set label 1403 'N001403' at 354322.507, 5656625.220 point pt 11 offset 0.5, 0.5
set label 1404 'T001404' at 354991.360, 5655071.572 point pt 7 offset 0.5, 0.5
set label 1405 'T001405' at 354817.940, 5655405.215 point pt 7 offset 0.5, 0.5
set label 1406 'T001406' at 355894.000, 5654396.667 point pt 7 offset 0.5, 0.5
set label 1407 'N001407' at 354406.802, 5656195.703 point pt 11 offset 0.5, 0.5
set label 1408 'C001408' at 354522.340, 5656328.679 point pt 9 offset 0.5, 0.5
set label 1409 'N001409' at 355800.539, 5655583.128 point pt 11 offset 0.5, 0.5
set label 1410 'T001410' at 355553.049, 5656650.792 point pt 7 offset 0.5, 0.5
set label 1411 'T001411' at 355142.079, 5655300.189 point pt 7 offset 0.5, 0.5
set label 1412 'C001412' at 354261.769, 5656729.319 point pt 9 offset 0.5, 0.5
set label 1413 'T001413' at 355212.341, 5655070.102 point pt 7 offset 0.5, 0.5
set label 1414 'C001414' at 354693.586, 5656610.959 point pt 9 offset 0.5, 0.5
set label 1415 'T001415' at 355681.228, 5654728.680 point pt 7 offset 0.5, 0.5
set label 1416 'C001416' at 355686.252, 5655439.585 point pt 9 offset 0.5, 0.5
set label 1417 'N001417' at 355743.195, 5654568.887 point pt 11 offset 0.5, 0.5
set label 1418 'C001418' at 355460.560, 5656529.240 point pt 9 offset 0.5, 0.5
set label 1419 'T001419' at 356166.880, 5655748.460 point pt 7 offset 0.5, 0.5
set label 1420 'N001420' at 354188.439, 5655815.709 point pt 11 offset 0.5, 0.5
set label 1421 'T001421' at 355330.208, 5654487.135 point pt 7 offset 0.5, 0.5
set label 1422 'C001422' at 353871.735, 5656114.549 point pt 9 offset 0.5, 0.5
set label 1423 'T001423' at 354203.570, 5655138.755 point pt 7 offset 0.5, 0.5
set label 1424 'T001424' at 354427.204, 5656331.610 point pt 7 offset 0.5, 0.5
set label 1425 'N001425' at 355259.074, 5655727.821 point pt 11 offset 0.5, 0.5
set label 1426 'T001426' at 354932.364, 5656448.382 point pt 7 offset 0.5, 0.5
set label 1427 'N001427' at 354911.121, 5654503.144 point pt 11 offset 0.5, 0.5
set label 1428 'T001428' at 354052.904, 5654658.673 point pt 7 offset 0.5, 0.5
set label 1429 'T001429' at 354558.749, 5654884.492 point pt 7 offset 0.5, 0.5
set label 1430 'C001430' at 355088.932, 5654870.692 point pt 9 offset 0.5, 0.5
set label 1431 'T001431' at 355975.090, 5655136.388 point pt 7 offset 0.5, 0.5
set label 1432 'T001432' at 355343.741, 5654651.100 point pt 7 offset 0.5, 0.5
set label 1433 'T001433' at 355825.652, 5656544.480 point pt 7 offset 0.5, 0.5
set label 1434 'T001434' at 355979.135, 5654903.585 point pt 7 offset 0.5, 0.5
set label 1435 'T001435' at 355677.461, 5656315.114 point pt 7 offset 0.5, 0.5
set label 1436 'T001436' at 355300.162, 5655789.766 point pt 7 offset 0.5, 0.5
set label 1437 'T001437' at 354950.493, 5654276.509 point pt 7 offset 0.5, 0.5
set label 1438 'N001438' at 353799.156, 5654456.719 point pt 11 offset 0.5, 0.5
set label 1439 'T001439' at 354892.320, 5654486.873 point pt 7 offset 0.5, 0.5
set label 1440 'T001440' at 356212.696, 5656698.729 point pt 7 offset 0.5, 0.5
set label 1441 'N001441' at 354007.533, 5656030.314 point pt 11 offset 0.5, 0.5
set label 1442 'T001442' at 355105.103, 5655715.620 point pt 7 offset 0.5, 0.5
set label 1443 'T001443' at 354590.345, 5655499.707 point pt 7 offset 0.5, 0.5
set label 1444 'N001444' at 355393.370, 5656640.744 point pt 11 offset 0.5, 0.5
set label 1445 'T001445' at 355880.722, 5655880.602 point pt 7 offset 0.5, 0.5
set label 1446 'T001446' at 354374.894, 5656696.072 point pt 7 offset 0.5, 0.5
set label 1447 'N001447' at 354599.689, 5656452.800 point pt 11 offset 0.5, 0.5
set label 1448 'N001448' at 355216.225, 5654397.449 point pt 11 offset 0.5, 0.5
set label 1449 'N001449' at 355291.726, 5655035.158 point pt 11 offset 0.5, 0.5
set label 1450 'N001450' at 356158.900, 5656590.183 point pt 11 offset 0.5, 0.5
set label 1451 'T001451' at 354295.831, 5656158.664 point pt 7 offset 0.5, 0.5
set label 1452 'T001452' at 354190.006, 5656291.764 point pt 7 offset 0.5, 0.5
set label 1453 'C001453' at 355239.599, 5654598.978 point pt 9 offset 0.5, 0.5
set label 1454 'T001454' at 355780.245, 5654720.507 point pt 7 offset 0.5, 0.5
set label 1455 'N001455' at 355061.329, 5656501.958 point pt 11 offset 0.5, 0.5
set label 1456 'T001456' at 356188.656, 5654514.574 point pt 7 offset 0.5, 0.5
set label 1457 'N001457' at 355617.510, 5654358.330 point pt 11 offset 0.5, 0.5
set label 1458 'T001458' at 356051.236, 5654471.402 point pt 7 offset 0.5, 0.5
set label 1459 'T001459' at 354902.094, 5655219.226 point pt 7 offset 0.5, 0.5
set label 1460 'N001460' at 355194.965, 5655717.822 point pt 11 offset 0.5, 0.5
set label 1461 'T001461' at 356040.287, 5655112.032 point pt 7 offset 0.5, 0.5
set label 1462 'N001462' at 354187.338, 5655380.741 point pt 11 offset 0.5, 0.5
set label 1463 'C001463' at 355902.892, 5655324.086 point pt 9 offset 0.5, 0.5
set label 1464 'N001464' at 356023.940, 5654848.512 point pt 11 offset 0.5, 0.5
set label 1465 'T001465' at 354009.127, 5655153.691 point pt 7 offset 0.5, 0.5
set label 1466 'C001466' at 354475.226, 5656705.550 point pt 9 offset 0.5, 0.5
set label 1467 'N001467' at 354281.120, 5654483.068 point pt 11 offset 0.5, 0.5
set label 1468 'N001468' at 355536.068, 5655549.837 point pt 11 offset 0.5, 0.5
set label 1469 'T001469' at 354678.112, 5656655.199 point pt 7 offset 0.5, 0.5
set label 1470 'C001470' at 354297.595, 5656020.908 point pt 9 offset 0.5, 0.5
set label 1471 'C001471' at 355296.239, 5656416.432 point pt 9 offset 0.5, 0.5
set label 1472 'N001472' at 356142.046, 5654379.947 point pt 11 offset 0.5, 0.5
set label 1473 'T001473' at 353788.704, 5655866.655 point pt 7 offset 0.5, 0.5
set label 1474 'T001474' at 354738.678, 5654291.214 point pt 7 offset 0.5, 0.5
set label 1475 'T001475' at 355746.470, 5655204.383 point pt 7 offset 0.5, 0.5
set label 1476 'T001476' at 354944.218, 5656706.015 point pt 7 offset 0.5, 0.5
set label 1477 'T001477' at 355501.488, 5656616.285 point pt 7 offset 0.5, 0.5
set label 1478 'T001478' at 354625.522, 5656386.457 point pt 7 offset 0.5, 0.5
set label 1479 'N001479' at 355457.499, 5654708.016 point pt 11 offset 0.5, 0.5
set label 1480 'T001480' at 356041.394, 5654737.971 point pt 7 offset 0.5, 0.5
set label 1481 'T001481' at 355855.442, 5656183.318 point pt 7 offset 0.5, 0.5
set label 1482 'T001482' at 354878.406, 5656380.094 point pt 7 offset 0.5, 0.5
set label 1483 'T001483' at 354538.149, 5654549.579 point pt 7 offset 0.5, 0.5
set label 1484 'T001484' at 354321.436, 5655943.856 point pt 7 offset 0.5, 0.5
set label 1485 'N001485' at 355781.882, 5655207.431 point pt 11 offset 0.5, 0.5
set label 1486 'T001486' at 355237.207, 5654974.678 point pt 7 offset 0.5, 0.5
set label 1487 'T001487' at 355293.375, 5655462.689 point pt 7 offset 0.5, 0.5
set label 1488 'T001488' at 354473.134, 5655377.838 point pt 7 offset 0.5, 0.5
set label 1489 'T001489' at 354179.608, 5655814.673 point pt 7 offset 0.5, 0.5
set label 1490 'C001490' at 355130.329, 5654561.131 point pt 9 offset 0.5, 0.5
set label 1491 'T001491' at 354990.419, 5656177.320 point pt 7 offset 0.5, 0.5
set label 1492 'T001492' at 354041.371, 5655842.890 point pt 7 offset 0.5, 0.5
set label 1493 'T001493' at 356180.312, 5656493.319 point pt 7 offset 0.5, 0.5
set label 1494 'T001494' at 355404.277, 5655779.008 point pt 7 offset 0.5, 0.5
set label 1495 'N001495' at 354348.677, 5655691.442 point pt 11 offset 0.5, 0.5
set label 1496 'T001496' at 355667.309, 5656087.672 point pt 7 offset 0.5, 0.5
set label 1497 'T001497' at 354735.035, 5654673.360 point pt 7 offset 0.5, 0.5
set label 1498 'T001498' at 354363.128, 5655195.408 point pt 7 offset 0.5, 0.5
set label 1499 'T001499' at 354926.329, 5655775.421 point pt 7 offset 0.5, 0.5
set label 1500 'C001500' at 355066.740, 5654686.878 point pt 9 offset 0.5, 0.5
set label 1501 'T001501' at 355397.508, 5656493.662 point pt 7 offset 0.5, 0.5
set label 1502 'N001502' at 354880.864, 5654948.761 point pt 11 offset 0.5, 0.5
set label 1503 'T001503' at 354755.983, 5656476.930 point pt 7 offset 0.5, 0.5
set label 1504 'T001504' at 354050.880, 5655551.007 point pt 7 offset 0.5, 0.5
set label 1505 'N001505' at 355725.884, 5656131.756 point pt 11 offset 0.5, 0.5
set label 1506 'T001506' at 354755.627, 5655617.846 point pt 7 offset 0.5, 0.5
set label 1507 'T001507' at 353911.907, 5655307.327 point pt 7 offset 0.5, 0.5
set label 1508 'T001508' at 354650.642, 5656194.895 point pt 7 offset 0.5, 0.5
set label 1509 'N001509' at 355050.979, 5655114.046 point pt 11 offset 0.5, 0.5
set label 1510 'T001510' at 356010.628, 5656505.429 point pt 7 offset 0.5, 0.5
set label 1511 'N001511' at 355727.067, 5655960.341 point pt 11 offset 0.5, 0.5
set label 1512 'T001512' at 353877.090, 5655493.264 point pt 7 offset 0.5, 0.5
set label 1513 'T001513' at 355707.177, 5656366.248 point pt 7 offset 0.5, 0.5
set label 1514 'T001514' at 355718.986, 5654240.194 point pt 7 offset 0.5, 0.5
set label 1515 'N001515' at 356142.542, 5656354.855 point pt 11 offset 0.5, 0.5
set label 1516 'T001516' at 354436.013, 5655724.731 point pt 7 offset 0.5, 0.5
set label 1517 'N001517' at 355260.398, 5655750.630 point pt 11 offset 0.5, 0.5
set label 1518 'T001518' at 355252.066, 5655244.517 point pt 7 offset 0.5, 0.5
set label 1519 'T001519' at 355186.777, 5654764.088 point pt 7 offset 0.5, 0.5
set label 1520 'N001520' at 355708.034, 5655907.445 point pt 11 offset 0.5, 0.5
set label 1521 'C001521' at 355207.432, 5656154.781 point pt 9 offset 0.5, 0.5
set label 1522 'T001522' at 354466.016, 5654488.007 point pt 7 offset 0.5, 0.5
set label 1523 'N001523' at 354626.439, 5655996.900 point pt 11 offset 0.5, 0.5
set label 1524 'N001524' at 356052.193, 5654930.436 point pt 11 offset 0.5, 0.5
set label 1525 'C001525' at 355561.759, 5656155.417 point pt 9 offset 0.5, 0.5
set label 1526 'T001526' at 355219.019, 5655972.540 point pt 7 offset 0.5, 0.5
set label 1527 'T001527' at 353936.723, 5655694.833 point pt 7 offset 0.5, 0.5
set label 1528 'T001528' at 356192.546, 5656311.310 point pt 7 offset 0.5, 0.5
set label 1529 'T001529' at 354986.845, 5655449.895 point pt 7 offset 0.5, 0.5
set label 1530 'T001530' at 355537.281, 5656509.022 point pt 7 offset 0.5, 0.5
set label 1531 'T001531' at 355870.585, 5655584.064 point pt 7 offset 0.5, 0.5
set label 1532 'T001532' at 354646.995, 5655834.535 point pt 7 offset 0.5, 0.5
set label 1533 'T001533' at 354847.097, 5654919.094 point pt 7 offset 0.5, 0.5
set label 1534 'T001534' at 354327.298, 5656277.828 point pt 7 offset 0.5, 0.5
set label 1535 'N001535' at 353996.147, 5654403.962 point pt 11 offset 0.5, 0.5
set label 1536 'T001536' at 353797.536, 5655332.963 point pt 7 offset 0.5, 0.5
set label 1537 'T001537' at 355200.579, 5656508.350 point pt 7 offset 0.5, 0.5
set label 1538 'T001538' at 355779.837, 5656635.379 point pt 7 offset 0.5, 0.5
set label 1539 'N001539' at 355318.445, 5655378.002 point pt 11 offset 0.5, 0.5
set label 1540 'T001540' at 354263.858, 5655257.815 point pt 7 offset 0.5, 0.5
set label 1541 'N001541' at 353965.318, 5655495.914 point pt 11 offset 0.5, 0.5
set label 1542 'T001542' at 355576.489, 5654927.828 point pt 7 offset 0.5, 0.5
set label 1543 'T001543' at 354700.400, 5655097.017 point pt 7 offset 0.5, 0.5
set label 1544 'T001544' at 354731.762, 5655295.896 point pt 7 offset 0.5, 0.5
set label 1545 'T001545' at 355463.448, 5656376.020 point pt 7 offset 0.5, 0.5
set label 1546 'T001546' at 353749.546, 5655793.571 point pt 7 offset 0.5, 0.5
set label 1547 'T001547' at 356208.367, 5655028.755 point pt 7 offset 0.5, 0.5
set label 1548 'N001548' at 356000.893, 5654581.814 point pt 11 offset 0.5, 0.5
set label 1549 'C001549' at 354357.589, 5654563.000 point pt 9 offset 0.5, 0.5
set label 1550 'T001550' at 353988.177, 5654360.212 point pt 7 offset 0.5, 0.5
set label 1551 'N001551' at 353953.320, 5656430.598 point pt 11 offset 0.5, 0.5
set label 1552 'T001552' at 356019.500, 5656120.812 point pt 7 offset 0.5, 0.5
set label 1553 'T001553' at 355771.330, 5656453.402 point pt 7 offset 0.5, 0.5
set label 1554 'T001554' at 355129.168, 5655813.243 point pt 7 offset 0.5, 0.5
set label 1555 'T001555' at 354423.035, 5655515.390 point pt 7 offset 0.5, 0.5
set label 1556 'N001556' at 355296.344, 5655023.448 point pt 11 offset 0.5, 0.5
set label 1557 'T001557' at 355626.662, 5656700.525 point pt 7 offset 0.5, 0.5
set label 1558 'T001558' at 353918.289, 5656489.384 point pt 7 offset 0.5, 0.5
set label 1559 'T001559' at 354110.925, 5655124.556 point pt 7 offset 0.5, 0.5
set label 1560 'N001560' at 355255.482, 5655601.821 point pt 11 offset 0.5, 0.5
set label 1561 'T001561' at 354163.984, 5654768.323 point pt 7 offset 0.5, 0.5
set label 1562 'T001562' at 355974.281, 5656339.223 point pt 7 offset 0.5, 0.5
set label 1563 'N001563' at 356007.502, 5655458.486 point pt 11 offset 0.5, 0.5
set label 1564 'T001564' at 355237.405, 5654758.503 point pt 7 offset 0.5, 0.5
set label 1565 'N001565' at 355991.554, 5655451.027 point pt 11 offset 0.5, 0.5
set label 1566 'N001566' at 355822.703, 5655701.260 point pt 11 offset 0.5, 0.5
set label 1567 'N001567' at 354329.398, 5654837.015 point pt 11 offset 0.5, 0.5
set label 1568 'N001568' at 354466.601, 5655980.735 point pt 11 offset 0.5, 0.5
set label 1569 'T001569' at 353967.991, 5654899.107 point pt 7 offset 0.5, 0.5
set label 1570 'T001570' at 355884.112, 5656080.682 point pt 7 offset 0.5, 0.5
set label 1571 'N001571' at 354700.265, 5656663.379 point pt 11 offset 0.5, 0.5
set label 1572 'C001572' at 355075.208, 5655533.488 point pt 9 offset 0.5, 0.5
set label 1573 'T001573' at 354144.657, 5656172.321 point pt 7 offset 0.5, 0.5
set label 1574 'N001574' at 354079.290, 5655418.048 point pt 11 offset 0.5, 0.5
set label 1575 'T001575' at 353785.859, 5654592.882 point pt 7 offset 0.5, 0.5
set label 1576 'T001576' at 355661.937, 5654464.077 point pt 7 offset 0.5, 0.5
set label 1577 'N001577' at 355338.630, 5655451.878 point pt 11 offset 0.5, 0.5
set label 1578 'T001578' at 354656.903, 5655990.225 point pt 7 offset 0.5, 0.5
set label 1579 'T001579' at 355154.003, 5655237.052 point pt 7 offset 0.5, 0.5
set label 1580 'T001580' at 355481.518, 5655621.990 point pt 7 offset 0.5, 0.5
set label 1581 'T001581' at 355810.313, 5655962.398 point pt 7 offset 0.5, 0.5
set label 1582 'T001582' at 354662.334, 5655653.919 point pt 7 offset 0.5, 0.5
set label 1583 'T001583' at 353758.120, 5655843.899 point pt 7 offset 0.5, 0.5
set label 1584 'T001584' at 356089.291, 5654294.705 point pt 7 offset 0.5, 0.5
set label 1585 'N001585' at 354858.079, 5654236.566 point pt 11 offset 0.5, 0.5
set label 1586 'C001586' at 355353.582, 5655211.194 point pt 9 offset 0.5, 0.5
set label 1587 'T001587' at 355757.363, 5655851.963 point pt 7 offset 0.5, 0.5
set label 1588 'C001588' at 354853.413, 5654267.789 point pt 9 offset 0.5, 0.5
set label 1589 'T001589' at 355140.889, 5655604.086 point pt 7 offset 0.5, 0.5
set label 1590 'N001590' at 355037.867, 5656032.271 point pt 11 offset 0.5, 0.5
set label 1591 'T001591' at 353898.136, 5654521.277 point pt 7 offset 0.5, 0.5
set label 1592 'C001592' at 355209.026, 5656135.212 point pt 9 offset 0.5, 0.5
set label 1593 'N001593' at 354518.768, 5656039.082 point pt 11 offset 0.5, 0.5
set label 1594 'T001594' at 355670.210, 5654631.322 point pt 7 offset 0.5, 0.5
set label 1595 'T001595' at 355604.568, 5655818.819 point pt 7 offset 0.5, 0.5
set label 1596 'T001596' at 354012.856, 5655923.276 point pt 7 offset 0.5, 0.5
set label 1597 'N001597' at 354463.533, 5655464.083 point pt 11 offset 0.5, 0.5
set label 1598 'N001598' at 355986.978, 5656198.885 point pt 11 offset 0.5, 0.5
set label 1599 'T001599' at 355884.493, 5656136.144 point pt 7 offset 0.5, 0.5
set label 1600 'C001600' at 354862.632, 5656367.696 point pt 9 offset 0.5, 0.5
set label 1601 'T001601' at 356022.032, 5655027.748 point pt 7 offset 0.5, 0.5
set label 1602 'C001602' at 356120.910, 5655681.437 point pt 9 offset 0.5, 0.5
set label 1603 'T001603' at 355920.351, 5655912.371 point pt 7 offset 0.5, 0.5
set label 1604 'T001604' at 354773.408, 5654868.862 point pt 7 offset 0.5, 0.5
set label 1605 'T001605' at 355295.074, 5654864.056 point pt 7 offset 0.5, 0.5
set label 1606 'T001606' at 355254.966, 5655746.048 point pt 7 offset 0.5, 0.5
set label 1607 'N001607' at 355466.028, 5655779.339 point pt 11 offset 0.5, 0.5
set label 1608 'N001608' at 353925.846, 5656541.955 point pt 11 offset 0.5, 0.5
set label 1609 'N001609' at 355145.688, 5655518.986 point pt 11 offset 0.5, 0.5
set label 1610 'N001610' at 354167.135, 5655278.428 point pt 11 offset 0.5, 0.5
set label 1611 'T001611' at 353921.460, 5654795.069 point pt 7 offset 0.5, 0.5
set label 1612 'T001612' at 355350.214, 5654900.005 point pt 7 offset 0.5, 0.5
set label 1613 'T001613' at 354710.061, 5655108.878 point pt 7 offset 0.5, 0.5
set label 1614 'T001614' at 355711.659, 5654910.421 point pt 7 offset 0.5, 0.5
set label 1615 'C001615' at 353886.259, 5654345.596 point pt 9 offset 0.5, 0.5
set label 1616 'T001616' at 355221.571, 5656542.402 point pt 7 offset 0.5, 0.5
set label 1617 'T001617' at 353778.484, 5655521.336 point pt 7 offset 0.5, 0.5
set label 1618 'T001618' at 356216.367, 5654414.529 point pt 7 offset 0.5, 0.5
set label 1619 'N001619' at 356023.379, 5654765.930 point pt 11 offset 0.5, 0.5
set label 1620 'N001620' at 355595.655, 5656507.129 point pt 11 offset 0.5, 0.5
set label 1621 'T001621' at 355473.717, 5656690.074 point pt 7 offset 0.5, 0.5
set label 1622 'N001622' at 354046.164, 5655569.498 point pt 11 offset 0.5, 0.5
set label 1623 'T001623' at 355536.478, 5655117.732 point pt 7 offset 0.5, 0.5
set label 1624 'N001624' at 354371.554, 5654688.819 point pt 11 offset 0.5, 0.5
set label 1625 'T001625' at 355305.168, 5656712.001 point pt 7 offset 0.5, 0.5
set label 1626 'T001626' at 354646.681, 5654891.420 point pt 7 offset 0.5, 0.5
set label 1627 'T001627' at 355350.187, 5655748.870 point pt 7 offset 0.5, 0.5
set label 1628 'C001628' at 354962.088, 5656681.906 point pt 9 offset 0.5, 0.5
set label 1629 'T001629' at 355023.612, 5655552.277 point pt 7 offset 0.5, 0.5
set label 1630 'N001630' at 354308.993, 5655190.816 point pt 11 offset 0.5, 0.5
set label 1631 'C001631' at 353754.312, 5655680.192 point pt 9 offset 0.5, 0.5
set label 1632 'T001632' at 356187.277, 5654835.303 point pt 7 offset 0.5, 0.5
set label 1633 'T001633' at 353796.137, 5655549.593 point pt 7 offset 0.5, 0.5
set label 1634 'T001634' at 353873.188, 5656423.892 point pt 7 offset 0.5, 0.5
set label 1635 'T001635' at 354625.658, 5655488.610 point pt 7 offset 0.5, 0.5
set label 1636 'T001636' at 355798.089, 5656502.513 point pt 7 offset 0.5, 0.5
set label 1637 'T001637' at 355616.277, 5655805.322 point pt 7 offset 0.5, 0.5
set label 1638 'T001638' at 354574.153, 5656220.070 point pt 7 offset 0.5, 0.5
set label 1639 'N001639' at 354090.683, 5655690.910 point pt 11 offset 0.5, 0.5
set label 1640 'C001640' at 355080.404, 5656069.567 point pt 9 offset 0.5, 0.5
set label 1641 'T001641' at 355364.459, 5654368.507 point pt 7 offset 0.5, 0.5
set label 1642 'C001642' at 354076.694, 5656067.002 point pt 9 offset 0.5, 0.5
set label 1643 'C001643' at 353889.734, 5654633.188 point pt 9 offset 0.5, 0.5
set label 1644 'C001644' at 355747.592, 5656072.171 point pt 9 offset 0.5, 0.5
set label 1645 'N001645' at 355725.407, 5656190.793 point pt 11 offset 0.5, 0.5
set label 1646 'T001646' at 355640.718, 5656297.528 point pt 7 offset 0.5, 0.5
set label 1647 'T001647' at 354299.688, 5655365.880 point pt 7 offset 0.5, 0.5
set label 1648 'T001648' at 356105.184, 5656335.329 point pt 7 offset 0.5, 0.5
set label 1649 'N001649' at 355741.909, 5656184.134 point pt 11 offset 0.5, 0.5
set label 1650 'C001650' at 354328.858, 5655455.267 point pt 9 offset 0.5, 0.5
set label 1651 'T001651' at 354650.233, 5656522.858 point pt 7 offset 0.5, 0.5
set label 1652 'N001652' at 354467.319, 5656029.157 point pt 11 offset 0.5, 0.5
set label 1653 'T001653' at 354758.825, 5655077.828 point pt 7 offset 0.5, 0.5
set label 1654 'N001654' at 354697.445, 5655479.689 point pt 11 offset 0.5, 0.5
set label 1655 'N001655' at 355570.340, 5656571.480 point pt 11 offset 0.5, 0.5
set label 1656 'T001656' at 354838.876, 5655769.797 point pt 7 offset 0.5, 0.5
set label 1657 'T001657' at 354987.649, 5656101.383 point pt 7 offset 0.5, 0.5
set label 1658 'T001658' at 355177.178, 5656383.134 point pt 7 offset 0.5, 0.5
set label 1659 'T001659' at 355614.830, 5656268.683 point pt 7 offset 0.5, 0.5
set label 1660 'C001660' at 355261.717, 5654905.168 point pt 9 offset 0.5, 0.5
set label 1661 'N001661' at 355716.068, 5655754.507 point pt 11 offset 0.5, 0.5
set label 1662 'C001662' at 354819.201, 5656637.048 point pt 9 offset 0.5, 0.5
set label 1663 'T001663' at 355986.593, 5656573.778 point pt 7 offset 0.5, 0.5
set label 1664 'N001664' at 356007.539, 5656395.425 point pt 11 offset 0.5, 0.5
set label 1665 'T001665' at 353983.343, 5654891.783 point pt 7 offset 0.5, 0.5
set label 1666 'T001666' at 356206.604, 5654358.400 point pt 7 offset 0.5, 0.5
set label 1667 'N001667' at 355933.217, 5656211.082 point pt 11 offset 0.5, 0.5
set label 1668 'T001668' at 356219.774, 5655630.315 point pt 7 offset 0.5, 0.5
set label 1669 'C001669' at 356192.973, 5654590.463 point pt 9 offset 0.5, 0.5
set label 1670 'T001670' at 354660.068, 5654907.301 point pt 7 offset 0.5, 0.5
set label 1671 'T001671' at 354836.516, 5656236.538 point pt 7 offset 0.5, 0.5
set label 1672 'T001672' at 354179.086, 5654900.460 point pt 7 offset 0.5, 0.5
set label 1673 'T001673' at 353898.557, 5654409.998 point pt 7 offset 0.5, 0.5
set label 1674 'T001674' at 356030.544, 5655713.203 point pt 7 offset 0.5, 0.5
set label 1675 'T001675' at 355861.599, 5656459.526 point pt 7 offset 0.5, 0.5
set label 1676 'T001676' at 354835.515, 5654778.123 point pt 7 offset 0.5, 0.5
set label 1677 'T001677' at 355922.048, 5654868.988 point pt 7 offset 0.5, 0.5
set label 1678 'T001678' at 354635.814, 5654304.582 point pt 7 offset 0.5, 0.5
set label 1679 'N001679' at 355836.202, 5656490.240 point pt 11 offset 0.5, 0.5
set label 1680 'T001680' at 356065.654, 5655032.862 point pt 7 offset 0.5, 0.5
set label 1681 'T001681' at 355252.996, 5656643.610 point pt 7 offset 0.5, 0.5
set label 1682 'C001682' at 353921.923, 5654506.412 point pt 9 offset 0.5, 0.5
set label 1683 'N001683' at 355946.481, 5656450.242 point pt 11 offset 0.5, 0.5
set label 1684 'N001684' at 355469.736, 5656234.382 point pt 11 offset 0.5, 0.5
set label 1685 'T001685' at 354472.531, 5656209.508 point pt 7 offset 0.5, 0.5
set label 1686 'N001686' at 353916.921, 5654239.889 point pt 11 offset 0.5, 0.5
set label 1687 'T001687' at 354598.499, 5655363.931 point pt 7 offset 0.5, 0.5
set label 1688 'T001688' at 355285.051, 5655956.717 point pt 7 offset 0.5, 0.5
set label 1689 'T001689' at 355684.492, 5654964.039 point pt 7 offset 0.5, 0.5
set label 1690 'N001690' at 354227.182, 5656718.009 point pt 11 offset 0.5, 0.5
set label 1691 'T001691' at 355287.167, 5654626.657 point pt 7 offset 0.5, 0.5
set label 1692 'T001692' at 353957.611, 5654426.266 point pt 7 offset 0.5, 0.5
set label 1693 'N001693' at 354670.947, 5655468.466 point pt 11 offset 0.5, 0.5
set label 1694 'T001694' at 355027.647, 5654325.332 point pt 7 offset 0.5, 0.5
set label 1695 'C001695' at 355166.210, 5655784.628 point pt 9 offset 0.5, 0.5
set label 1696 'T001696' at 354969.694, 5656458.715 point pt 7 offset 0.5, 0.5
set label 1697 'T001697' at 355064.473, 5654729.748 point pt 7 offset 0.5, 0.5
set label 1698 'N001698' at 356178.592, 5654329.112 point pt 11 offset 0.5, 0.5
set label 1699 'N001699' at 355415.902, 5655153.189 point pt 11 offset 0.5, 0.5
set label 1700 'T001700' at 354115.122, 5655510.093 point pt 7 offset 0.5, 0.5
set label 1701 'N001701' at 354740.140, 5655992.172 point pt 11 offset 0.5, 0.5
set label 1702 'N001702' at 354797.657, 5655802.278 point pt 11 offset 0.5, 0.5
set label 1703 'N001703' at 356106.964, 5655490.664 point pt 11 offset 0.5, 0.5
set label 1704 'N001704' at 355098.853, 5655932.980 point pt 11 offset 0.5, 0.5
set label 1705 'N001705' at 353854.366, 5654572.828 point pt 11 offset 0.5, 0.5
set label 1706 'N001706' at 355681.981, 5656595.391 point pt 11 offset 0.5, 0.5
set label 1707 'T001707' at 354013.297, 5655292.928 point pt 7 offset 0.5, 0.5
set label 1708 'N001708' at 353807.876, 5656180.177 point pt 11 offset 0.5, 0.5
set label 1709 'N001709' at 355044.913, 5654589.790 point pt 11 offset 0.5, 0.5
set label 1710 'T001710' at 353914.324, 5654805.435 point pt 7 offset 0.5, 0.5
set label 1711 'N001711' at 354995.941, 5654708.592 point pt 11 offset 0.5, 0.5
set label 1712 'N001712' at 354739.904, 5654578.137 point pt 11 offset 0.5, 0.5
set label 1713 'T001713' at 354151.567, 5656276.286 point pt 7 offset 0.5, 0.5
set label 1714 'C001714' at 356072.750, 5656498.601 point pt 9 offset 0.5, 0.5
set label 1715 'N001715' at 354432.892, 5656294.685 point pt 11 offset 0.5, 0.5
set label 1716 'T001716' at 355097.999, 5654635.752 point pt 7 offset 0.5, 0.5
set label 1717 'C001717' at 355849.731, 5654604.024 point pt 9 offset 0.5, 0.5
set label 1718 'T001718' at 354193.937, 5655862.285 point pt 7 offset 0.5, 0.5
set label 1719 'T001719' at 356137.838, 5656270.061 point pt 7 offset 0.5, 0.5
set label 1720 'T001720' at 354785.255, 5656677.235 point pt 7 offset 0.5, 0.5
set label 1721 'N001721' at 353993.749, 5654792.885 point pt 11 offset 0.5, 0.5
set label 1722 'N001722' at 355761.317, 5655538.852 point pt 11 offset 0.5, 0.5
set label 1723 'N001723' at 353953.861, 5654635.741 point pt 11 offset 0.5, 0.5
set label 1724 'C001724' at 354143.605, 5656188.349 point pt 9 offset 0.5, 0.5
set label 1725 'T001725' at 354394.652, 5654914.474 point pt 7 offset 0.5, 0.5
set label 1726 'T001726' at 355352.617, 5656136.395 point pt 7 offset 0.5, 0.5
set label 1727 'C001727' at 354945.923, 5655270.605 point pt 9 offset 0.5, 0.5
set label 1728 'T001728' at 355680.254, 5656190.562 point pt 7 offset 0.5, 0.5
set label 1729 'N001729' at 354988.721, 5655980.634 point pt 11 offset 0.5, 0.5
set label 1730 'T001730' at 355711.897, 5655704.118 point pt 7 offset 0.5, 0.5
set label 1731 'N001731' at 355114.654, 5654261.629 point pt 11 offset 0.5, 0.5
set label 1732 'T001732' at 355447.622, 5655337.150 point pt 7 offset 0.5, 0.5
set label 1733 'C001733' at 354294.548, 5655842.262 point pt 9 offset 0.5, 0.5
set label 1734 'T001734' at 354016.790, 5655197.397 point pt 7 offset 0.5, 0.5
set label 1735 'T001735' at 356122.054, 5655876.808 point pt 7 offset 0.5, 0.5
set label 1736 'C001736' at 355373.638, 5655930.395 point pt 9 offset 0.5, 0.5
set label 1737 'C001737' at 354795.641, 5656384.471 point pt 9 offset 0.5, 0.5
set label 1738 'T001738' at 354879.056, 5656677.066 point pt 7 offset 0.5, 0.5
set label 1739 'N001739' at 354191.994, 5655760.116 point pt 11 offset 0.5, 0.5
set label 1740 'T001740' at 354580.724, 5655291.828 point pt 7 offset 0.5, 0.5
set label 1741 'T001741' at 356193.804, 5655603.498 point pt 7 offset 0.5, 0.5
set label 1742 'T001742' at 354724.192, 5654450.807 point pt 7 offset 0.5, 0.5
set label 1743 'C001743' at 354571.641, 5654818.885 point pt 9 offset 0.5, 0.5
set label 1744 'T001744' at 354371.703, 5655090.859 point pt 7 offset 0.5, 0.5
set label 1745 'C001745' at 355060.019, 5654344.345 point pt 9 offset 0.5, 0.5
set label 1746 'N001746' at 355881.809, 5654892.438 point pt 11 offset 0.5, 0.5
set label 1747 'T001747' at 354406.923, 5655005.037 point pt 7 offset 0.5, 0.5
set label 1748 'T001748' at 355166.217, 5654426.271 point pt 7 offset 0.5, 0.5
set label 1749 'N001749' at 355318.967, 5655454.263 point pt 11 offset 0.5, 0.5
set label 1750 'T001750' at 354470.401, 5654896.536 point pt 7 offset 0.5, 0.5
set label 1751 'T001751' at 354789.922, 5655040.600 point pt 7 offset 0.5, 0.5
set label 1752 'N001752' at 355032.577, 5654911.438 point pt 11 offset 0.5, 0.5
set label 1753 'C001753' at 355216.941, 5655586.964 point pt 9 offset 0.5, 0.5
set label 1754 'C001754' at 354376.345, 5656382.485 point pt 9 offset 0.5, 0.5
set label 1755 'N001755' at 355445.624, 5656008.972 point pt 11 offset 0.5, 0.5
set label 1756 'T001756' at 354881.880, 5656419.993 point pt 7 offset 0.5, 0.5
set label 1757 'T001757' at 355410.660, 5654349.308 point pt 7 offset 0.5, 0.5
set label 1758 'T001758' at 355712.490, 5655022.517 point pt 7 offset 0.5, 0.5
set label 1759 'T001759' at 356024.970, 5656187.302 point pt 7 offset 0.5, 0.5
set label 1760 'T001760' at 355692.732, 5655704.598 point pt 7 offset 0.5, 0.5
set label 1761 'T001761' at 355980.336, 5655113.159 point pt 7 offset 0.5, 0.5
set label 1762 'N001762' at 356129.805, 5656073.736 point pt 11 offset 0.5, 0.5
set label 1763 'T001763' at 354228.819, 5654269.303 point pt 7 offset 0.5, 0.5
set label 1764 'N001764' at 354609.906, 5656402.611 point pt 11 offset 0.5, 0.5
set label 1765 'N001765' at 355753.995, 5656125.269 point pt 11 offset 0.5, 0.5
set label 1766 'T001766' at 355239.495, 5655607.638 point pt 7 offset 0.5, 0.5
set label 1767 'T001767' at 355403.557, 5656577.526 point pt 7 offset 0.5, 0.5
set label 1768 'T001768' at 353972.506, 5654810.798 point pt 7 offset 0.5, 0.5
set label 1769 'T001769' at 353928.322, 5655651.838 point pt 7 offset 0.5, 0.5
set label 1770 'C001770' at 353971.578, 5656706.560 point pt 9 offset 0.5, 0.5
set label 1771 'T001771' at 353910.870, 5654913.000 point pt 7 offset 0.5, 0.5
set label 1772 'T001772' at 354962.449, 5656379.661 point pt 7 offset 0.5, 0.5
set label 1773 'T001773' at 355078.057, 5654765.382 point pt 7 offset 0.5, 0.5
set label 1774 'N001774' at 354169.339, 5656362.533 point pt 11 offset 0.5, 0.5
set label 1775 'T001775' at 355870.625, 5655064.019 point pt 7 offset 0.5, 0.5
set label 1776 'C001776' at 354496.819, 5654630.354 point pt 9 offset 0.5, 0.5
set label 1777 'N001777' at 355648.885, 5655493.464 point pt 11 offset 0.5, 0.5
set label 1778 'N001778' at 354759.403, 5656135.901 point pt 11 offset 0.5, 0.5
set label 1779 'T001779' at 355266.364, 5654743.886 point pt 7 offset 0.5, 0.5
set label 1780 'T001780' at 356148.434, 5654728.952 point pt 7 offset 0.5, 0.5
set label 1781 'T001781' at 355605.287, 5654419.630 point pt 7 offset 0.5, 0.5
set label 1782 'N001782' at 354475.625, 5656692.534 point pt 11 offset 0.5, 0.5
set label 1783 'T001783' at 354331.547, 5656284.427 point pt 7 offset 0.5, 0.5
set label 1784 'T001784' at 354201.786, 5655302.604 point pt 7 offset 0.5, 0.5
set label 1785 'T001785' at 354452.116, 5656516.196 point pt 7 offset 0.5, 0.5
set label 1786 'T001786' at 354895.084, 5654475.220 point pt 7 offset 0.5, 0.5
set label 1787 'N001787' at 355013.827, 5656594.536 point pt 11 offset 0.5, 0.5
set label 1788 'T001788' at 354993.201, 5655292.323 point pt 7 offset 0.5, 0.5
set label 1789 'T001789' at 354283.973, 5656599.069 point pt 7 offset 0.5, 0.5
set label 1790 'N001790' at 355744.565, 5656307.844 point pt 11 offset 0.5, 0.5
set label 1791 'C001791' at 355382.861, 5655299.562 point pt 9 offset 0.5, 0.5
set label 1792 'T001792' at 354460.502, 5655877.248 point pt 7 offset 0.5, 0.5
set label 1793 'N001793' at 354974.028, 5655858.854 point pt 11 offset 0.5, 0.5
set label 1794 'T001794' at 355470.602, 5654398.535 point pt 7 offset 0.5, 0.5
set label 1795 'T001795' at 355498.818, 5654845.030 point pt 7 offset 0.5, 0.5
set label 1796 'T001796' at 355813.861, 5655719.819 point pt 7 offset 0.5, 0.5
set label 1797 'N001797' at 354710.339, 5656610.283 point pt 11 offset 0.5, 0.5
set label 1798 'T001798' at 353976.057, 5656272.315 point pt 7 offset 0.5, 0.5
set label 1799 'T001799' at 354562.215, 5655104.280 point pt 7 offset 0.5, 0.5
set label 1800 'T001800' at 354403.472, 5656552.849 point pt 7 offset 0.5, 0.5
set label 1801 'T001801' at 354430.635, 5655983.258 point pt 7 offset 0.5, 0.5
set label 1802 'N001802' at 355788.887, 5656459.720 point pt 11 offset 0.5, 0.5
set label 1803 'T001803' at 353755.718, 5656085.578 point pt 7 offset 0.5, 0.5
set label 1804 'N001804' at 353911.782, 5654342.831 point pt 11 offset 0.5, 0.5
set label 1805 'T001805' at 356237.706, 5656187.385 point pt 7 offset 0.5, 0.5
set label 1806 'T001806' at 356082.928, 5656552.346 point pt 7 offset 0.5, 0.5
set label 1807 'C001807' at 354932.204, 5655962.590 point pt 9 offset 0.5, 0.5
set label 1808 'N001808' at 354584.024, 5655113.452 point pt 11 offset 0.5, 0.5
set label 1809 'N001809' at 355749.895, 5655143.041 point pt 11 offset 0.5, 0.5
set label 1810 'T001810' at 355832.046, 5655549.500 point pt 7 offset 0.5, 0.5
set label 1811 'T001811' at 355551.928, 5655386.007 point pt 7 offset 0.5, 0.5
set label 1812 'C001812' at 353995.596, 5654373.672 point pt 9 offset 0.5, 0.5
set label 1813 'T001813' at 355274.711, 5656467.147 point pt 7 offset 0.5, 0.5
set label 1814 'T001814' at 354074.676, 5655808.306 point pt 7 offset 0.5, 0.5
set label 1815 'N001815' at 355612.523, 5655709.829 point pt 11 offset 0.5, 0.5
set label 1816 'T001816' at 355415.316, 5654380.642 point pt 7 offset 0.5, 0.5
set label 1817 'T001817' at 355028.048, 5655088.418 point pt 7 offset 0.5, 0.5
set label 1818 'T001818' at 353971.660, 5654693.156 point pt 7 offset 0.5, 0.5
set label 1819 'T001819' at 355267.768, 5656420.961 point pt 7 offset 0.5, 0.5
set label 1820 'N001820' at 354042.462, 5656366.737 point pt 11 offset 0.5, 0.5
set label 1821 'N001821' at 355848.510, 5655738.808 point pt 11 offset 0.5, 0.5
set label 1822 'C001822' at 355801.824, 5655217.007 point pt 9 offset 0.5, 0.5
set label 1823 'T001823' at 354891.088, 5656066.443 point pt 7 offset 0.5, 0.5
set label 1824 'T001824' at 354399.719, 5656578.350 point pt 7 offset 0.5, 0.5
set label 1825 'T001825' at 354620.780, 5654440.887 point pt 7 offset 0.5, 0.5
set label 1826 'T001826' at 355255.770, 5656057.532 point pt 7 offset 0.5, 0.5
set label 1827 'N001827' at 354249.348, 5654950.293 point pt 11 offset 0.5, 0.5
set label 1828 'T001828' at 355145.488, 5655270.487 point pt 7 offset 0.5, 0.5
set label 1829 'T001829' at 355077.399, 5655057.654 point pt 7 offset 0.5, 0.5
set label 1830 'T001830' at 355332.281, 5655009.952 point pt 7 offset 0.5, 0.5
set label 1831 'C001831' at 354996.451, 5655721.657 point pt 9 offset 0.5, 0.5
set label 1832 'N001832' at 354990.858, 5655071.271 point pt 11 offset 0.5, 0.5
set label 1833 'T001833' at 354551.474, 5654619.911 point pt 7 offset 0.5, 0.5
set label 1834 'T001834' at 353972.822, 5654242.657 point pt 7 offset 0.5, 0.5
set label 1835 'T001835' at 354699.271, 5656349.603 point pt 7 offset 0.5, 0.5
set label 1836 'T001836' at 355817.633, 5654891.039 point pt 7 offset 0.5, 0.5
set label 1837 'T001837' at 354551.449, 5654543.968 point pt 7 offset 0.5, 0.5
set label 1838 'C001838' at 354028.910, 5656575.058 point pt 9 offset 0.5, 0.5
set label 1839 'T001839' at 355344.314, 5655113.086 point pt 7 offset 0.5, 0.5
set label 1840 'N001840' at 354649.645, 5654728.061 point pt 11 offset 0.5, 0.5
set label 1841 'T001841' at 355689.533, 5656141.446 point pt 7 offset 0.5, 0.5
set label 1842 'N001842' at 355333.610, 5654448.233 point pt 11 offset 0.5, 0.5
set label 1843 'C001843' at 354102.358, 5654831.612 point pt 9 offset 0.5, 0.5
set label 1844 'T001844' at 356181.194, 5655430.610 point pt 7 offset 0.5, 0.5
set label 1845 'T001845' at 353918.492, 5656042.479 point pt 7 offset 0.5, 0.5
set label 1846 'N001846' at 353934.270, 5656730.037 point pt 11 offset 0.5, 0.5
set label 1847 'T001847' at 354877.625, 5655957.576 point pt 7 offset 0.5, 0.5
set label 1848 'T001848' at 355353.106, 5656346.021 point pt 7 offset 0.5, 0.5
set label 1849 'T001849' at 355683.554, 5655308.650 point pt 7 offset 0.5, 0.5
set label 1850 'T001850' at 354327.827, 5655095.168 point pt 7 offset 0.5, 0.5
set label 1851 'T001851' at 354767.073, 5654404.164 point pt 7 offset 0.5, 0.5
set label 1852 'T001852' at 354331.026, 5656715.891 point pt 7 offset 0.5, 0.5
set label 1853 'N001853' at 355309.697, 5655052.486 point pt 11 offset 0.5, 0.5
set label 1854 'N001854' at 354703.621, 5655197.219 point pt 11 offset 0.5, 0.5
set label 1855 'C001855' at 355704.406, 5655085.473 point pt 9 offset 0.5, 0.5
set label 1856 'N001856' at 354780.867, 5655289.137 point pt 11 offset 0.5, 0.5
set label 1857 'T001857' at 354936.520, 5655232.619 point pt 7 offset 0.5, 0.5
set label 1858 'T001858' at 355542.550, 5654780.184 point pt 7 offset 0.5, 0.5
set label 1859 'T001859' at 355720.932, 5655682.849 point pt 7 offset 0.5, 0.5
set label 1860 'T001860' at 356192.793, 5654592.698 point pt 7 offset 0.5, 0.5
set label 1861 'T001861' at 354582.619, 5655096.376 point pt 7 offset 0.5, 0.5
set label 1862 'N001862' at 354384.006, 5656220.847 point pt 11 offset 0.5, 0.5
set label 1863 'N001863' at 354755.742, 5654465.251 point pt 11 offset 0.5, 0.5
set label 1864 'N001864' at 355744.757, 5655777.652 point pt 11 offset 0.5, 0.5
set label 1865 'T001865' at 354002.057, 5655249.806 point pt 7 offset 0.5, 0.5
set label 1866 'C001866' at 355496.222, 5655252.015 point pt 9 offset 0.5, 0.5
set label 1867 'N001867' at 355908.524, 5654812.517 point pt 11 offset 0.5, 0.5
set label 1868 'T001868' at 355655.759, 5655008.551 point pt 7 offset 0.5, 0.5
set label 1869 'N001869' at 353891.865, 5654729.981 point pt 11 offset 0.5, 0.5
set label 1870 'T001870' at 354209.400, 5654785.256 point pt 7 offset 0.5, 0.5
set label 1871 'N001871' at 356223.036, 5654426.248 point pt 11 offset 0.5, 0.5
set label 1872 'N001872' at 354995.366, 5656678.687 point pt 11 offset 0.5, 0.5
set label 1873 'T001873' at 355265.400, 5655769.303 point pt 7 offset 0.5, 0.5
set label 1874 'T001874' at 354872.955, 5655695.377 point pt 7 offset 0.5, 0.5
set label 1875 'N001875' at 355516.528, 5655305.341 point pt 11 offset 0.5, 0.5
set label 1876 'T001876' at 354471.445, 5654629.541 point pt 7 offset 0.5, 0.5
set label 1877 'C001877' at 354800.679, 5655589.106 point pt 9 offset 0.5, 0.5
set label 1878 'N001878' at 355273.304, 5654564.864 point pt 11 offset 0.5, 0.5
set label 1879 'T001879' at 356175.579, 5656479.463 point pt 7 offset 0.5, 0.5
set label 1880 'N001880' at 354627.954, 5655082.367 point pt 11 offset 0.5, 0.5
set label 1881 'T001881' at 353756.223, 5655284.474 point pt 7 offset 0.5, 0.5
set label 1882 'N001882' at 355304.688, 5654667.400 point pt 11 offset 0.5, 0.5
set label 1883 'T001883' at 353806.322, 5655478.123 point pt 7 offset 0.5, 0.5
set label 1884 'T001884' at 355608.343, 5655941.845 point pt 7 offset 0.5, 0.5
set label 1885 'C001885' at 354758.926, 5654249.884 point pt 9 offset 0.5, 0.5
set label 1886 'N001886' at 355779.001, 5654754.669 point pt 11 offset 0.5, 0.5
set label 1887 'T001887' at 355263.593, 5656129.399 point pt 7 offset 0.5, 0.5
set label 1888 'T001888' at 355650.352, 5654630.551 point pt 7 offset 0.5, 0.5
set label 1889 'T001889' at 355079.090, 5654595.551 point pt 7 offset 0.5, 0.5
set label 1890 'N001890' at 354878.971, 5654849.316 point pt 11 offset 0.5, 0.5
set label 1891 'T001891' at 355582.321, 5654523.144 point pt 7 offset 0.5, 0.5
set label 1892 'N001892' at 355347.782, 5654597.281 point pt 11 offset 0.5, 0.5
set label 1893 'T001893' at 354858.245, 5654493.133 point pt 7 offset 0.5, 0.5
set label 1894 'N001894' at 354105.412, 5656152.851 point pt 11 offset 0.5, 0.5
set label 1895 'T001895' at 355126.714, 5655856.300 point pt 7 offset 0.5, 0.5
set label 1896 'N001896' at 354318.137, 5654579.868 point pt 11 offset 0.5, 0.5
set label 1897 'N001897' at 354072.200, 5656470.246 point pt 11 offset 0.5, 0.5
set label 1898 'T001898' at 355020.285, 5656622.119 point pt 7 offset 0.5, 0.5
set label 1899 'T001899' at 355241.547, 5654555.721 point pt 7 offset 0.5, 0.5
set label 1900 'N001900' at 354683.563, 5656619.957 point pt 11 offset 0.5, 0.5
set label 1901 'T001901' at 355133.164, 5655795.428 point pt 7 offset 0.5, 0.5
set label 1902 'N001902' at 355337.546, 5655508.910 point pt 11 offset 0.5, 0.5
set label 1903 'T001903' at 355498.203, 5655373.516 point pt 7 offset 0.5, 0.5
set label 1904 'T001904' at 354475.372, 5655927.217 point pt 7 offset 0.5, 0.5
set label 1905 'T001905' at 354716.476, 5655368.558 point pt 7 offset 0.5, 0.5
set label 1906 'T001906' at 355582.333, 5655856.944 point pt 7 offset 0.5, 0.5
set label 1907 'T001907' at 356006.698, 5654406.925 point pt 7 offset 0.5, 0.5
set label 1908 'N001908' at 355229.171, 5656378.217 point pt 11 offset 0.5, 0.5
set label 1909 'N001909' at 355322.907, 5655508.166 point pt 11 offset 0.5, 0.5
set label 1910 'T001910' at 355793.809, 5654938.871 point pt 7 offset 0.5, 0.5
set label 1911 'T001911' at 355760.563, 5654519.123 point pt 7 offset 0.5, 0.5
set label 1912 'T001912' at 353893.174, 5656097.971 point pt 7 offset 0.5, 0.5
set label 1913 'N001913' at 356236.465, 5656571.654 point pt 11 offset 0.5, 0.5
set label 1914 'T001914' at 356019.786, 5655537.751 point pt 7 offset 0.5, 0.5
set label 1915 'C001915' at 354260.491, 5656315.981 point pt 9 offset 0.5, 0.5
set label 1916 'T001916' at 354085.484, 5656361.989 point pt 7 offset 0.5, 0.5
set label 1917 'N001917' at 353762.606, 5655107.802 point pt 11 offset 0.5, 0.5
set label 1918 'T001918' at 354660.335, 5655824.235 point pt 7 offset 0.5, 0.5
set label 1919 'T001919' at 355083.946, 5654756.667 point pt 7 offset 0.5, 0.5
set label 1920 'T001920' at 354703.301, 5655082.197 point pt 7 offset 0.5, 0.5
set label 1921 'T001921' at 355016.921, 5655100.318 point pt 7 offset 0.5, 0.5
set label 1922 'T001922' at 353944.131, 5656608.719 point pt 7 offset 0.5, 0.5
set label 1923 'T001923' at 354972.072, 5655130.165 point pt 7 offset 0.5, 0.5
set label 1924 'T001924' at 354960.263, 5655549.978 point pt 7 offset 0.5, 0.5
set label 1925 'N001925' at 354700.803, 5655301.055 point pt 11 offset 0.5, 0.5
set label 1926 'T001926' at 353910.419, 5656095.246 point pt 7 offset 0.5, 0.5
set label 1927 'T001927' at 354825.819, 5656391.360 point pt 7 offset 0.5, 0.5
set label 1928 'N001928' at 355341.659, 5655956.468 point pt 11 offset 0.5, 0.5
set label 1929 'T001929' at 354322.585, 5656027.293 point pt 7 offset 0.5, 0.5
set label 1930 'N001930' at 353885.008, 5655511.985 point pt 11 offset 0.5, 0.5
set label 1931 'C001931' at 355540.199, 5654241.685 point pt 9 offset 0.5, 0.5
set label 1932 'N001932' at 354637.170, 5655327.944 point pt 11 offset 0.5, 0.5
set label 1933 'T001933' at 355171.378, 5654931.468 point pt 7 offset 0.5, 0.5
set label 1934 'N001934' at 355225.046, 5655293.888 point pt 11 offset 0.5, 0.5
set label 1935 'N001935' at 354718.190, 5655570.482 point pt 11 offset 0.5, 0.5
set label 1936 'N001936' at 354660.781, 5655897.124 point pt 11 offset 0.5, 0.5
set label 1937 'T001937' at 355210.057, 5655738.004 point pt 7 offset 0.5, 0.5
set label 1938 'N001938' at 355846.410, 5655853.400 point pt 11 offset 0.5, 0.5
set label 1939 'N001939' at 355905.977, 5655047.795 point pt 11 offset 0.5, 0.5
set label 1940 'N001940' at 356225.526, 5655509.895 point pt 11 offset 0.5, 0.5
set label 1941 'T001941' at 355764.520, 5654998.847 point pt 7 offset 0.5, 0.5
set label 1942 'C001942' at 355135.892, 5654375.185 point pt 9 offset 0.5, 0.5
set label 1943 'T001943' at 355293.694, 5655761.898 point pt 7 offset 0.5, 0.5
set label 1944 'T001944' at 356127.604, 5654542.417 point pt 7 offset 0.5, 0.5
set label 1945 'N001945' at 355491.400, 5655149.980 point pt 11 offset 0.5, 0.5
set label 1946 'N001946' at 355850.148, 5655851.497 point pt 11 offset 0.5, 0.5
set label 1947 'T001947' at 355125.954, 5656061.378 point pt 7 offset 0.5, 0.5
set label 1948 'T001948' at 355552.674, 5656212.626 point pt 7 offset 0.5, 0.5
set label 1949 'T001949' at 355697.796, 5656222.666 point pt 7 offset 0.5, 0.5
set label 1950 'T001950' at 355048.101, 5656213.549 point pt 7 offset 0.5, 0.5
set label 1951 'N001951' at 355763.508, 5654713.860 point pt 11 offset 0.5, 0.5
set label 1952 'N001952' at 356127.241, 5655914.213 point pt 11 offset 0.5, 0.5
set label 1953 'N001953' at 356124.369, 5656720.349 point pt 11 offset 0.5, 0.5
set label 1954 'T001954' at 354572.943, 5654647.335 point pt 7 offset 0.5, 0.5
set label 1955 'T001955' at 355964.227, 5656115.263 point pt 7 offset 0.5, 0.5
set label 1956 'T001956' at 355303.269, 5655631.320 point pt 7 offset 0.5, 0.5
set label 1957 'C001957' at 355568.720, 5655432.484 point pt 9 offset 0.5, 0.5
set label 1958 'T001958' at 354400.475, 5655721.688 point pt 7 offset 0.5, 0.5
set label 1959 'T001959' at 355544.086, 5656289.722 point pt 7 offset 0.5, 0.5
set label 1960 'T001960' at 354253.456, 5654318.733 point pt 7 offset 0.5, 0.5
set label 1961 'N001961' at 353826.974, 5655567.045 point pt 11 offset 0.5, 0.5
set label 1962 'T001962' at 354819.969, 5655346.251 point pt 7 offset 0.5, 0.5
set label 1963 'T001963' at 355139.185, 5655126.702 point pt 7 offset 0.5, 0.5
set label 1964 'N001964' at 354558.271, 5654395.683 point pt 11 offset 0.5, 0.5
set label 1965 'N001965' at 355674.717, 5656621.129 point pt 11 offset 0.5, 0.5
set label 1966 'T001966' at 354240.267, 5656377.767 point pt 7 offset 0.5, 0.5
set label 1967 'N001967' at 356241.547, 5654548.945 point pt 11 offset 0.5, 0.5
set label 1968 'C001968' at 354728.307, 5654955.656 point pt 9 offset 0.5, 0.5
set label 1969 'N001969' at 355423.861, 5655700.921 point pt 11 offset 0.5, 0.5
set label 1970 'T001970' at 354427.071, 5654414.060 point pt 7 offset 0.5, 0.5
set label 1971 'T001971' at 354040.149, 5656511.712 point pt 7 offset 0.5, 0.5
set label 1972 'T001972' at 356230.623, 5654531.116 point pt 7 offset 0.5, 0.5
set label 1973 'T001973' at 354200.818, 5656231.593 point pt 7 offset 0.5, 0.5
set label 1974 'N001974' at 356216.085, 5656538.248 point pt 11 offset 0.5, 0.5
set label 1975 'T001975' at 354341.690, 5655916.338 point pt 7 offset 0.5, 0.5
set label 1976 'C001976' at 355150.944, 5656007.334 point pt 9 offset 0.5, 0.5
set label 1977 'T001977' at 355628.958, 5655876.768 point pt 7 offset 0.5, 0.5
set label 1978 'N001978' at 356043.374, 5656536.336 point pt 11 offset 0.5, 0.5
set label 1979 'T001979' at 355483.392, 5656720.190 point pt 7 offset 0.5, 0.5
set label 1980 'N001980' at 356000.269, 5655704.672 point pt 11 offset 0.5, 0.5
set label 1981 'C001981' at 355071.529, 5655306.982 point pt 9 offset 0.5, 0.5
set label 1982 'T001982' at 354304.663, 5654543.310 point pt 7 offset 0.5, 0.5
set label 1983 'C001983' at 356052.277, 5656611.287 point pt 9 offset 0.5, 0.5
set label 1984 'T001984' at 354080.604, 5656537.283 point pt 7 offset 0.5, 0.5
set label 1985 'T001985' at 356185.337, 5654373.262 point pt 7 offset 0.5, 0.5
set label 1986 'N001986' at 354763.062, 5656404.032 point pt 11 offset 0.5, 0.5
set label 1987 'C001987' at 355078.182, 5654316.295 point pt 9 offset 0.5, 0.5
set label 1988 'T001988' at 355479.287, 5654908.785 point pt 7 offset 0.5, 0.5
set label 1989 'T001989' at 354718.884, 5654605.418 point pt 7 offset 0.5, 0.5
set label 1990 'T001990' at 355128.968, 5655149.549 point pt 7 offset 0.5, 0.5
set label 1991 'N001991' at 354848.101, 5655787.258 point pt 11 offset 0.5, 0.5
set label 1992 'T001992' at 354604.231, 5654962.599 point pt 7 offset 0.5, 0.5
set label 1993 'T001993' at 353799.642, 5655525.870 point pt 7 offset 0.5, 0.5
set label 1994 'N001994' at 354987.189, 5655839.804 point pt 11 offset 0.5, 0.5
set label 1995 'T001995' at 356119.964, 5654746.564 point pt 7 offset 0.5, 0.5
set label 1996 'T001996' at 356024.417, 5655819.999 point pt 7 offset 0.5, 0.5
set label 1997 'T001997' at 354382.617, 5655770.158 point pt 7 offset 0.5, 0.5
set label 1998 'T001998' at 354641.495, 5654424.803 point pt 7 offset 0.5, 0.5
set label 1999 'T001999' at 354932.973, 5655108.107 point pt 7 offset 0.5, 0.5
set label 2000 'N002000' at 355721.274, 5655832.871 point pt 11 offset 0.5, 0.5
plot '-' with points pt -1, \
'-' with vectors arrowstyle 1, \
'-' with vectors arrowstyle 2
354383.370 5655468.709
354859.166 5656033.971
354698.708 5654771.620
354470.152 5654283.845
354577.436 5656033.832
355008.907 5655702.627
355431.912 5655166.879
356203.667 5655713.080
354326.138 5655514.550
355961.147 5656081.380
354245.296 5655491.922
354188.726 5655691.273
353953.783 5654271.848
354166.060 5654912.407
354215.796 5654502.025
354146.267 5655991.635
355366.964 5655217.366
354521.607 5656578.342
356151.200 5655655.822
354828.073 5654715.418
353790.930 5654732.254
355951.681 5655947.896
354278.118 5656127.912
354084.063 5655608.047
355283.663 5656184.880
354438.655 5656197.658
354344.781 5656700.517
356018.754 5654965.180
354484.572 5655721.548
356195.580 5655587.404
354447.665 5656688.563
355979.448 5654987.144
353926.517 5655608.133
355733.156 5654422.889
355031.593 5656528.513
355847.494 5656095.583
353906.733 5656638.586
355361.795 5655271.831
354740.191 5655232.827
354341.634 5655467.802
355361.736 5654350.614
354674.733 5655983.328
354372.186 5654774.168
353847.469 5656683.174
355850.525 5655879.414
354061.523 5656502.333
355619.640 5654240.144
354428.762 5655694.466
355884.942 5656152.789
355648.362 5656663.921
353747.809 5655335.907
353755.387 5654924.174
354768.111 5656091.698
354758.828 5656383.234
355367.561 5655804.310
354619.323 5654891.579
353859.168 5655505.823
355467.968 5655742.606
354666.218 5655508.918
354176.605 5656204.540
355994.181 5655786.251
356028.560 5656050.741
355624.138 5654831.355
355239.482 5656452.311
355840.369 5654525.289
355195.530 5654759.889
355889.667 5655029.057
354108.643 5655892.149
353897.827 5656331.681
355403.238 5655204.376
354619.735 5655743.503
355529.564 5656088.329
355876.108 5654362.149
354733.668 5655999.240
354706.288 5656061.637
354570.966 5655076.779
355544.151 5656317.086
354609.146 5655667.385
355616.982 5655482.763
356064.741 5656654.501
356226.942 5656189.992
354165.192 5654601.009
353993.754 5655594.391
354179.116 5656384.706
355909.431 5656462.105
354249.107 5656097.078
353845.995 5656357.975
356172.677 5655587.693
355320.611 5654999.520
355160.469 5655151.029
354704.238 5655391.033
353791.107 5654660.306
355594.497 5655958.422
356161.985 5654803.192
353968.603 5655759.851
355424.813 5654526.738
353963.680 5655204.414
354248.698 5655531.978
354282.260 5656129.277
354846.326 5656129.759
355147.821 5655726.357
354664.909 5655406.494
354560.714 5655955.389
353965.770 5655577.185
354801.359 5654240.713
355041.772 5654287.933
355558.021 5654488.145
355444.808 5654914.204
355261.099 5656406.083
355118.505 5654364.969
355071.063 5655413.206
353821.732 5655000.441
355866.272 5655068.783
355744.167 5655739.331
354894.520 5656178.167
353747.173 5654335.285
355382.854 5656235.338
354529.944 5656429.527
354480.527 5656270.460
354964.296 5655082.582
355537.177 5654479.362
354230.118 5655331.632
353811.257 5654416.586
353792.665 5655221.490
356201.093 5656498.237
354814.261 5656216.123
355694.390 5654527.855
354525.717 5654925.303
354999.665 5655274.142
355697.100 5655785.222
354118.279 5654555.776
354723.993 5654719.715
355223.211 5654553.060
354308.446 5656003.448
355771.205 5655711.608
354003.928 5656365.089
355793.903 5655189.672
354950.774 5655764.076
355667.936 5655283.101
355092.347 5656541.108
355233.991 5654705.123
354891.846 5656315.261
355834.443 5655220.870
356020.341 5655423.012
355908.251 5656197.944
354587.441 5655150.983
354995.896 5656255.988
355799.400 5656719.249
356168.745 5655606.089
354402.719 5654756.575
353933.511 5655018.768
355962.873 5654331.687
354070.811 5655696.930
356077.064 5654253.501
355788.414 5654317.882
355456.683 5654972.528
355407.056 5656610.615
355154.734 5655606.036
355825.896 5655919.212
355975.465 5654810.481
355350.565 5655120.921
355921.613 5654751.529
355264.290 5654811.551
355061.703 5655383.729
354354.436 5655216.819
355433.826 5654308.088
354476.420 5655600.250
356219.809 5654891.816
356191.956 5654400.886
353767.696 5654758.520
354342.176 5655618.446
356009.929 5654474.572
354606.506 5655703.972
354295.289 5654945.400
354881.360 5656415.902
355258.014 5654514.717
354672.059 5655370.976
354119.436 5655374.331
355885.461 5655004.472
356208.517 5656045.487
355313.302 5655894.730
355865.468 5655047.786
354084.333 5655152.338
354826.008 5656408.780
355653.189 5654564.082
355355.255 5654720.906
354946.605 5654320.635
355258.458 5656456.111
353793.318 5654680.688
353867.196 5655308.721
355434.164 5655036.781
354352.937 5656056.196
355733.436 5655637.822
355799.719 5655324.561
354851.214 5656312.474
355381.773 5655503.974
356025.129 5655773.176
355714.447 5654936.461
355291.029 5655329.028
354868.069 5656362.357
354179.506 5655724.836
355967.824 5654484.226
354813.716 5656449.906
354880.683 5656423.061
353781.105 5655447.916
354892.545 5655575.405
354545.217 5655710.847
355697.272 5656493.373
354767.794 5656196.786
356145.460 5655740.684
354479.895 5655315.027
354838.213 5655585.594
354147.000 5656650.685
354642.264 5654665.499
354102.622 5655131.408
356016.578 5654242.765
354021.073 5655230.825
355622.255 5655258.586
354887.600 5655771.745
355483.707 5655881.695
355207.539 5655103.503
353812.610 5654397.963
355430.743 5656590.802
355225.279 5656395.156
355026.621 5656508.103
355296.758 5655324.837
354180.228 5655995.487
355237.877 5655423.632
354393.630 5656327.252
356021.935 5655585.092
353775.636 5654894.871
354864.106 5655757.627
355133.433 5654992.894
354082.439 5655674.480
354932.229 5655321.413
354633.139 5656507.216
354289.798 5654874.391
355687.014 5655983.483
354888.351 5656392.622
355183.053 5654674.574
355632.882 5655794.325
354406.647 5656304.844
353806.913 5655882.718
355202.479 5654554.987
354772.058 5654440.226
354515.404 5655573.751
355253.221 5656700.809
355929.226 5656192.406
356031.317 5656366.641
354295.238 5655823.262
355532.559 5655620.439
354405.989 5655103.755
354876.084 5654990.690
356190.551 5654302.031
354088.508 5656514.507
355078.891 5654927.485
354538.587 5654777.282
354772.601 5655204.151
355169.621 5654706.909
355747.858 5656326.855
356083.491 5656654.820
355862.259 5655337.803
355462.895 5655729.721
356106.763 5655366.767
354070.183 5654647.902
353956.851 5655793.286
354877.768 5656251.017
354523.034 5655574.155
355857.651 5656011.786
355295.899 5654636.516
355258.763 5656017.545
354822.116 5656318.363
354613.991 5655999.204
355389.303 5654888.376
354021.986 5654610.280
355599.949 5654749.786
355789.534 5655333.587
356163.894 5654398.313
354032.169 5654740.963
354745.586 5655453.017
355218.807 5655295.474
354186.119 5654250.526
356046.574 5654890.169
355339.021 5654956.148
354535.094 5656438.542
355585.084 5656374.409
354756.953 5654331.637
356187.518 5654870.908
354728.502 5656697.506
355568.759 5656239.569
354044.679 5655909.635
353839.307 5655874.028
355281.059 5656283.471
355416.331 5655045.063
353963.502 5656408.147
354304.373 5655833.027
354822.993 5655910.555
355845.593 5655127.192
355033.586 5654727.797
353971.774 5656228.917
355739.265 5654633.292
355235.601 5654269.984
355465.775 5655950.604
355217.035 5655957.908
354303.288 5655410.154
355865.833 5655288.382
354980.079 5655255.470
355715.611 5654857.867
356042.204 5655667.004
355828.128 5655467.331
354509.388 5655268.929
355046.496 5654311.808
354269.332 5656210.391
356019.735 5656727.441
354757.274 5655865.894
355690.590 5654934.907
353880.497 5654668.980
354150.565 5655972.161
354761.055 5654274.786
354143.646 5654459.060
354364.215 5654961.273
355088.445 5654285.024
354389.486 5655818.168
355289.240 5654946.592
354396.230 5656167.690
356015.149 5655289.218
353947.944 5656047.183
354318.675 5655949.071
355911.654 5655176.140
353757.959 5654943.778
354416.776 5656256.021
354991.967 5654739.897
356224.674 5656109.056
355145.762 5656548.956
354725.093 5655904.259
354136.282 5654732.572
354313.134 5655291.163
353776.915 5656125.854
353788.815 5655470.048
355313.298 5656642.842
354191.893 5654596.028
354769.079 5656637.820
355810.230 5656240.951
355303.586 5654452.575
355532.670 5654580.589
353770.220 5654759.052
354178.923 5656067.283
356160.377 5654321.959
353775.356 5656699.985
354835.637 5654890.077
355963.859 5655105.325
356146.056 5654715.908
353764.238 5654593.513
354865.504 5654961.059
353943.577 5656704.874
355289.884 5654688.456
355136.259 5654741.821
355892.464 5655948.664
354725.828 5655151.045
354568.912 5654793.300
355195.848 5654372.493
353882.138 5655462.247
355017.955 5655300.091
355062.956 5655854.281
355894.242 5654455.753
353851.812 5654385.469
354512.718 5655192.485
356029.339 5656592.529
354271.749 5655387.210
355352.052 5656538.729
354979.411 5656575.301
355826.518 5656673.196
355201.086 5654760.443
355192.466 5655319.442
356202.356 5655788.686
355842.344 5655502.715
354818.933 5654793.514
354120.218 5656085.208
355677.100 5655526.042
355142.789 5654761.660
353834.762 5656657.138
354796.583 5656295.552
353786.905 5655189.383
354372.072 5655808.361
356041.357 5656259.595
354539.859 5656408.138
355780.551 5655341.512
355374.736 5654605.153
354719.637 5655756.800
356129.171 5654915.987
354310.490 5654620.430
355804.020 5655213.602
355116.659 5654383.820
354802.559 5656309.401
354273.459 5654400.550
354876.579 5654339.802
355381.184 5656548.292
355225.557 5655380.410
354496.573 5655172.073
355655.806 5655330.232
354919.065 5655152.735
355614.758 5656022.246
355588.107 5655353.545
355812.070 5655525.355
355350.536 5654726.316
355442.070 5656308.947
355482.783 5656106.285
354097.075 5655176.684
354629.753 5655987.060
355852.772 5655509.126
354296.149 5655508.862
354345.022 5656634.335
354913.510 5656520.479
354813.848 5656397.031
354291.432 5656083.239
356054.567 5656302.221
355326.941 5656438.677
353859.375 5655120.290
354841.412 5655045.538
355258.806 5654965.536
355937.910 5654811.856
355884.799 5655429.638
354550.726 5654745.056
354980.668 5654619.815
353812.415 5655668.921
354675.145 5656284.225
354021.717 5656479.547
355851.905 5655803.040
355416.400 5654748.775
354606.976 5654368.974
354416.471 5656439.774
355976.016 5654463.046
355145.200 5655773.743
355802.179 5656354.193
354940.970 5656384.491
354562.988 5654333.109
353814.440 5654830.495
354110.133 5654822.491
354919.925 5655300.354
354017.569 5655513.241
355651.616 5655148.627
355436.357 5655328.014
353938.365 5654679.058
354212.911 5654338.900
354241.823 5654683.901
356082.155 5655931.612
354156.770 5655786.173
353761.396 5656553.303
354119.782 5654737.605
356172.812 5656592.126
355421.734 5656570.240
353819.354 5654849.350
354623.984 5656101.343
353966.070 5655010.710
355318.426 5656253.650
354355.453 5654983.769
354881.416 5655878.061
354751.777 5655034.970
354081.045 5655477.484
354049.545 5655269.126
355291.685 5655520.753
354539.774 5655623.612
355596.942 5655213.165
356002.749 5656514.738
354349.633 5655254.820
356224.262 5656157.487
356036.196 5655106.275
354689.321 5654887.280
354805.040 5654821.159
354427.313 5654790.062
354629.016 5655884.456
354276.887 5655623.145
355257.945 5656634.139
355104.877 5654308.255
355729.587 5654355.044
355080.711 5656529.451
354697.861 5654561.364
356224.287 5656131.092
355163.074 5655175.030
355665.219 5654589.450
355218.590 5654590.166
356228.683 5655774.835
353985.956 5654303.249
355211.783 5656003.857
354192.240 5654235.090
354784.057 5655178.856
354646.528 5656572.085
356239.534 5654950.004
355761.482 5654902.191
354971.071 5655257.373
355105.678 5656133.762
355609.481 5656020.077
354480.586 5656219.119
355451.227 5656081.952
354459.228 5654811.015
355430.322 5655165.335
355448.846 5655878.810
354541.911 5654747.245
355776.242 5655180.247
353950.301 5656115.472
354217.670 5654383.449
354514.688 5655965.147
355017.255 5656216.934
354703.486 5654340.461
354607.849 5656656.708
355083.298 5655389.503
354213.376 5655631.737
353942.548 5656379.577
355354.368 5654336.499
354321.045 5654493.841
354092.763 5655012.491
353754.124 5656566.248
354604.171 5656496.304
356196.031 5656132.400
353823.276 5655978.223
356049.638 5654873.005
354674.168 5654862.812
355912.555 5656347.591
355133.923 5654794.709
355413.069 5656642.357
355842.940 5654242.411
353980.666 5655026.011
354606.226 5654963.164
354098.267 5656514.343
354075.134 5655843.084
354139.322 5654727.890
353824.785 5654582.331
355576.724 5655961.153
355695.388 5654824.038
354965.277 5655955.314
356137.679 5656243.938
355824.919 5655972.335
354995.725 5655980.173
355365.412 5655564.681
354188.468 5655663.975
354003.161 5656389.861
355174.314 5655573.719
354419.608 5656325.012
355796.520 5656055.806
354380.178 5655935.038
354762.741 5654433.250
355864.536 5656720.772
355752.693 5655976.352
354149.602 5655905.060
354994.827 5655354.949
354025.561 5656142.354
354706.536 5655308.276
354706.307 5654526.303
355611.600 5655841.463
354755.986 5654498.311
354447.536 5656170.702
355115.173 5655263.150
354480.541 5655449.062
354795.614 5654967.573
354132.047 5655020.021
354788.642 5655194.507
355953.464 5656409.774
355668.376 5655547.323
355384.093 5655755.235
353849.339 5655346.859
355553.584 5654997.274
354653.946 5656571.754
355169.735 5656534.893
354747.428 5655324.658
355366.564 5654424.364
355484.576 5654261.411
354016.174 5656259.212
354283.262 5655731.649
354240.352 5654310.606
355407.779 5655308.674
354337.655 5655593.831
353817.342 5655422.892
355635.392 5655348.913
355415.005 5655196.178
354696.578 5655217.141
354549.150 5656513.117
355217.025 5655940.606
355234.517 5655782.301
355179.189 5656583.422
354150.993 5656631.152
355835.606 5655848.871
355306.166 5656218.457
354022.629 5655685.982
354538.329 5654567.152
354050.171 5654697.615
355628.724 5655578.672
354337.565 5655891.903
355405.238 5654373.798
355776.131 5655841.767
354345.249 5656659.427
354630.495 5656520.497
353823.405 5654614.979
354156.777 5655363.315
355727.360 5655951.311
356188.691 5656713.016
355161.989 5655874.479
355119.028 5655521.149
354537.772 5656599.829
355982.868 5654375.576
353949.066 5655301.055
355368.234 5656311.109
354438.308 5654264.530
355800.954 5655556.765
356088.718 5655050.852
354310.037 5655922.729
354112.109 5655140.625
355000.945 5654950.795
353884.785 5656685.320
354766.384 5655404.918
355295.802 5654323.977
353980.212 5656364.691
355608.659 5654901.880
355656.242 5654820.834
354780.709 5656059.951
355748.665 5656009.019
354443.810 5656434.410
355225.272 5656484.523
355037.377 5655036.838
356010.831 5654889.002
356101.334 5654974.863
355787.582 5655905.795
355461.949 5654463.330
356149.152 5654807.388
353818.981 5656538.869
355662.320 5654325.204
355648.054 5654865.644
354846.469 5655101.203
355626.742 5656468.402
355005.914 5656382.281
355763.924 5654745.978
356216.968 5656205.604
355194.686 5655975.544
355984.467 5656569.394
355275.404 5654295.875
355969.580 5655359.935
355482.624 5655134.984
353815.604 5656707.957
355651.893 5656424.739
354523.556 5656601.899
356162.254 5655049.856
354692.432 5654934.458
354736.929 5656279.075
356150.431 5654688.694
354329.387 5656082.094
354414.713 5656531.766
354962.620 5655770.732
355003.683 5655861.926
354579.548 5654608.332
356041.310 5656042.146
353855.491 5656107.561
356029.863 5655233.995
355481.886 5655608.406
355851.646 5654794.651
354580.291 5656034.621
354266.482 5656567.669
355067.223 5654664.674
354786.327 5655710.443
354456.918 5656238.850
354525.388 5656689.086
355005.817 5654792.403
354840.105 5656043.146
355738.818 5656380.216
356126.133 5654341.091
356051.909 5656104.274
354835.441 5655929.472
355272.065 5654934.522
354233.637 5656472.318
356233.668 5655125.952
356117.054 5655732.297
355679.253 5655153.410
355177.658 5654726.453
353803.528 5655426.188
354018.113 5656697.375
355634.405 5654567.080
353838.319 5654521.376
355336.987 5654925.943
353869.003 5654553.598
354119.624 5655980.552
354138.428 5655449.227
355597.242 5654422.989
354869.893 5655037.454
353989.267 5655064.546
355459.803 5655725.493
353939.169 5656045.131
355552.406 5655832.795
355342.250 5654487.919
354977.975 5654622.864
354136.428 5654532.803
356099.225 5655924.356
355739.299 5656382.203
355995.651 5656207.910
355008.943 5655649.611
355518.777 5656685.555
354990.912 5655390.797
355323.200 5656362.626
355656.744 5654572.220
354334.331 5655814.957
355452.322 5655060.914
355624.283 5656687.539
354238.367 5654776.301
355815.114 5654730.160
356146.978 5655109.539
354965.774 5655948.607
354726.247 5656584.127
353938.466 5656490.854
354963.195 5655510.101
354309.758 5655246.558
354223.198 5655902.688
355180.180 5654869.372
354176.686 5655240.212
354283.749 5654429.479
355203.462 5655691.093
353776.450 5656283.375
354674.596 5655394.258
354324.459 5654979.697
355534.054 5654260.673
354347.134 5654592.317
354786.058 5654489.176
354209.866 5655548.408
355576.845 5655689.701
355079.249 5656583.995
354238.806 5655228.699
353784.758 5654619.240
354769.116 5654874.638
355656.091 5654921.057
354665.527 5654539.066
354462.207 5655629.295
355311.143 5655940.110
354796.127 5654428.876
355420.473 5654742.174
356184.315 5655053.470
355217.036 5655663.478
355231.034 5656618.035
354289.892 5654602.319
354760.348 5656668.858
354308.781 5656666.745
355767.922 5656483.284
355275.582 5656718.391
354978.495 5656678.966
353836.570 5655475.442
356022.610 5654635.474
353776.622 5655221.369
355773.154 5656353.858
353819.555 5654327.105
355609.080 5656522.573
354915.566 5656636.410
354129.819 5654422.623
353980.809 5655736.969
355396.846 5654417.405
355436.464 5655165.743
354222.220 5655352.024
354066.185 5655035.424
354667.052 5655773.303
353826.943 5655207.611
354822.524 5655190.884
355482.373 5655118.741
355739.192 5656389.007
353956.700 5654685.712
354163.863 5655362.400
354902.678 5654791.940
354694.673 5656606.756
354963.120 5656560.151
355542.509 5656516.022
354377.567 5656008.811
354893.708 5654799.559
355876.913 5654322.678
354885.036 5655490.571
353882.398 5655822.955
354756.869 5654981.948
354290.671 5655145.381
354283.603 5656098.522
354068.227 5655108.942
355423.507 5654929.728
356222.524 5656594.728
355676.979 5655152.474
354248.422 5655628.897
355612.711 5655740.751
353959.875 5656146.199
353788.614 5656258.615
355240.051 5654884.329
354644.240 5655886.523
353757.905 5655398.311
355214.130 5655748.295
353995.890 5655067.400
354065.578 5656722.884
354439.335 5655482.480
354399.043 5655727.019
355240.724 5656565.345
356035.729 5655117.596
355335.526 5654700.197
354963.218 5655502.963
355778.790 5654925.215
355324.727 5655661.435
353795.556 5654681.026
354740.869 5654518.111
355279.598 5654644.477
354055.214 5654664.462
354270.350 5655087.435
355247.534 5654810.650
354547.302 5655492.993
355361.208 5654835.656
355545.782 5656131.407
355100.628 5655888.876
354738.609 5655210.126
354697.584 5654336.575
355616.465 5654823.327
354719.809 5656705.645
355369.681 5655874.282
355096.744 5654614.446
355258.895 5654649.764
354841.441 5654417.594
355801.379 5656658.645
354986.392 5654446.456
355992.918 5655446.845
355277.984 5655231.658
354282.321 5655790.269
353810.290 5655922.094
354317.499 5654593.334
355173.894 5656663.891
355139.174 5655716.431
355756.279 5654714.818
354879.229 5654660.623
354376.873 5656728.525
353824.929 5654262.048
354951.144 5656339.640
355533.343 5655326.051
355480.669 5654475.649
354616.421 5656056.516
354407.898 5656648.623
354400.681 5654840.509
354175.208 5655151.960
355449.091 5656694.295
354296.480 5655153.416
355628.948 5655378.346
355686.725 5656196.749
355059.629 5654422.890
354177.599 5655056.552
354532.305 5655035.673
354538.361 5655840.234
356227.722 5655569.616
353837.660 5655775.113
354830.718 5655128.598
355429.346 5654485.690
355051.263 5654273.821
354665.700 5654508.169
354394.973 5654346.526
354236.445 5656263.164
354308.890 5656075.453
354150.969 5655149.037
354253.627 5655981.771
355375.711 5656166.960
353831.893 5655812.940
355640.962 5654871.637
355685.770 5654819.187
354698.850 5654470.521
354809.799 5654309.932
355392.331 5655861.327
354048.697 5654525.300
354676.689 5655597.656
354071.791 5655446.456
354475.098 5655547.087
354711.729 5655777.799
353916.820 5654365.956
356228.440 5655359.448
354542.655 5654864.879
356213.313 5654786.577
354945.401 5656483.742
355240.898 5656585.353
354261.173 5656406.495
354658.924 5656353.846
354101.465 5656495.284
355720.107 5655375.478
355505.058 5655048.935
355875.665 5656146.001
354622.977 5654252.355
356177.094 5654358.628
354886.727 5655980.165
353992.518 5656238.557
355422.110 5655700.275
354663.888 5656064.526
355719.026 5656033.433
355606.889 5654668.271
354756.052 5656646.746
355525.350 5655588.602
355307.697 5655478.858
353947.543 5655223.935
354220.017 5654750.955
356027.028 5654267.785
355548.928 5655369.100
355873.460 5654957.633
354596.648 5654348.840
353879.448 5656552.743
355908.865 5655475.966
353955.259 5654687.596
355038.304 5654668.796
355203.478 5654728.925
354956.369 5655582.259
356162.052 5655533.602
355514.845 5656036.143
354832.616 5655032.980
355609.827 5654349.069
355780.431 5655245.035
354613.855 5655166.313
356054.036 5654578.353
354015.461 5656155.103
355203.722 5654590.984
354588.736 5654709.028
355959.433 5655547.444
353836.454 5655015.575
355216.114 5656141.205
355571.812 5654913.959
355475.754 5655980.338
354399.785 5655781.085
354636.927 5655869.682
355913.760 5655296.668
354156.175 5654848.209
353955.753 5654945.541
354187.652 5654615.689
354458.948 5655548.171
355716.554 5654909.886
354840.514 5654379.728
354579.002 5655834.461
356114.982 5656228.690
355050.602 5654344.800
353769.305 5654895.480
354784.122 5656027.315
353790.423 5655627.009
355606.234 5655129.292
354664.464 5654969.390
354034.488 5654832.234
355396.025 5655914.746
355455.628 5656589.533
355830.795 5654611.611
354885.965 5656101.188
353789.437 5655214.923
354528.130 5654437.854
353895.643 5656257.422
355110.955 5656105.726
355961.134 5654606.769
355807.281 5655290.815
354500.088 5655893.231
355385.846 5656268.441
355778.406 5655519.263
356103.964 5654986.201
354744.998 5656161.466
354697.154 5655165.805
354787.372 5655677.286
356131.161 5654974.321
354332.259 5656573.439
355156.674 5655585.085
354762.076 5654446.356
353790.602 5655368.855
354956.314 5655807.515
353887.763 5654906.202
354948.911 5656291.817
355396.860 5656516.732
355676.399 5654891.833
354628.163 5656101.334
355186.348 5654250.345
353952.666 5654366.876
355997.276 5655091.090
353996.174 5654650.399
354503.500 5655370.121
354518.230 5654394.096
355183.350 5656339.844
355980.672 5654559.412
354740.247 5655101.194
354686.507 5655600.505
354623.807 5656539.347
355247.291 5656410.244
355527.079 5654377.675
356068.527 5656275.376
354993.966 5656489.654
353831.317 5655804.598
354642.605 5656188.521
355117.379 5655195.214
354750.031 5656653.612
354948.847 5655445.699
356053.159 5655959.223
355598.768 5655779.217
354706.612 5655773.660
356044.602 5655736.605
354531.966 5655810.872
354821.204 5654704.689
354702.211 5654834.926
354000.677 5655131.438
354816.803 5656461.673
354541.243 5655288.342
355423.923 5656505.730
356159.423 5656534.600
355592.235 5655247.993
354153.338 5656056.212
355804.405 5654824.194
353949.629 5654345.081
355671.777 5654516.422
354124.783 5655613.705
353925.154 5654326.130
355026.967 5656166.506
355443.615 5655774.213
355254.058 5654940.085
353955.704 5654915.233
354940.090 5654792.446
355561.053 5654750.980
355169.329 5655898.263
354489.541 5655246.830
355176.843 5654815.529
355135.943 5655213.298
354343.024 5655038.421
354950.753 5655904.265
355870.080 5656111.540
355352.383 5656463.512
355311.280 5656302.674
355996.758 5654296.180
353823.581 5656140.658
354065.318 5655201.391
354645.959 5655304.021
355731.773 5654795.137
355397.425 5654317.189
355953.643 5654323.903
355655.768 5656585.962
354039.445 5654570.612
355168.066 5655700.978
355858.320 5655680.931
354283.513 5655080.590
355036.868 5655635.458
355147.960 5655754.701
355126.442 5654265.102
354977.369 5656656.249
355950.243 5656362.040
355807.666 5655910.293
355229.871 5654544.380
354671.870 5656047.887
354109.361 5654608.007
355161.559 5656305.483
354177.211 5655328.618
354889.195 5655294.604
355915.666 5654443.591
355487.901 5654285.702
354539.672 5655489.900
354275.432 5654561.830
353847.799 5655323.601
355845.557 5654998.052
354800.043 5654799.090
356215.699 5655305.275
356052.119 5656232.492
355536.749 5654680.226
355668.171 5655613.874
355051.551 5655621.948
354054.575 5656654.386
355849.912 5656559.916
354464.352 5656370.708
354396.702 5654271.881
354209.665 5656074.314
356038.907 5656659.466
355863.099 5655960.380
355034.803 5654775.029
353810.706 5655598.157
354894.736 5655923.498
355366.726 5655144.285
354035.848 5655615.705
354618.824 5655416.242
355206.452 5656265.644
353982.843 5655478.831
356126.084 5655650.987
355211.483 5655212.289
355139.046 5655159.441
354663.218 5654937.280
355750.781 5656340.870
354604.465 5654724.366
354787.425 5655546.422
353855.424 5655403.333
354099.613 5655090.410
355228.916 5656390.357
355479.329 5654571.459
354489.481 5655160.306
354231.597 5655577.745
354322.924 5656040.623
354335.510 5655155.293
354261.765 5656495.146
354181.304 5655861.004
354709.915 5655635.833
354100.401 5655633.644
354294.743 5654384.177
354584.524 5654737.140
353865.496 5654799.847
354459.357 5656477.658
355599.942 5654344.313
354486.826 5656183.656
355053.332 5654394.420
356129.852 5656398.366
354182.381 5655001.944
355668.176 5654891.839
355169.258 5656341.219
355756.353 5656386.682
353861.050 5656138.388
355234.891 5654480.630
355611.494 5655340.874
356122.329 5654437.089
354151.977 5654674.984
354682.138 5655988.228
354964.993 5656725.771
355033.074 5656345.475
355315.100 5655498.993
355806.943 5655883.285
354308.265 5656358.813
354459.811 5656355.050
354128.515 5655518.995
356150.411 5655514.358
355629.178 5656138.184
356151.205 5655709.995
354825.161 5656660.632
353994.125 5654678.234
356085.400 5656245.463
354873.754 5654943.668
355405.366 5655028.359
354002.410 5656472.122
353888.546 5656597.625
355041.341 5655137.663
354914.523 5655994.008
356139.151 5656063.119
356074.619 5654913.369
354076.665 5654392.743
355434.236 5656313.199
354906.723 5656317.615
355120.958 5655199.596
354259.137 5656515.111
354872.093 5654977.716
354906.404 5656645.291
355607.146 5655607.740
354611.386 5655489.845
356063.472 5656416.080
354717.690 5654956.801
354332.179 5654414.357
354373.960 5656432.735
354186.894 5655441.130
354961.700 5655202.935
354283.570 5654721.444
356122.596 5655907.076
354084.028 5656075.484
355226.056 5655818.791
356171.214 5655417.746
354201.227 5655572.658
354344.456 5654734.879
355012.290 5656536.308
355101.800 5656588.965
354613.945 5656563.224
354580.738 5655913.469
355780.415 5654811.045
356105.342 5655134.655
354658.734 5654849.926
356230.090 5654701.206
354024.963 5655927.476
355295.372 5654384.861
354062.809 5655813.816
355423.305 5655314.396
356166.660 5655186.267
354935.014 5656463.959
353981.972 5655651.917
354456.389 5656083.198
354037.750 5655284.374
354871.878 5656598.873
354894.672 5655833.475
355453.221 5654526.767
354677.637 5655586.249
354101.749 5655157.489
355566.640 5655736.069
356000.796 5655840.175
354675.966 5654771.344
356233.936 5656001.627
355063.142 5656147.247
355271.972 5655898.093
355096.697 5654574.858
355103.160 5654455.848
355319.320 5654867.239
356075.883 5655350.668
355768.516 5656040.902
355819.986 5655281.817
353890.309 5656358.843
354874.445 5655540.504
355199.363 5655747.145
354689.080 5654595.826
355470.860 5655642.948
355996.281 5656371.505
355465.474 5655405.237
355999.624 5655522.527
355829.751 5655344.520
355126.197 5656420.088
355953.359 5655500.882
354823.248 5654913.382
354985.636 5654959.944
354285.146 5656701.745
355726.740 5656521.409
355348.783 5656497.662
353747.011 5655136.915
355364.144 5654448.997
355558.520 5655640.649
354086.019 5655568.904
355467.555 5656160.969
355808.632 5656022.477
355571.883 5656443.233
353761.118 5655475.036
355247.435 5655475.001
353746.805 5655426.384
354467.682 5655133.037
354736.544 5654720.666
354429.493 5655541.647
356079.595 5654931.647
353748.561 5654694.454
355301.360 5655041.737
355353.570 5656596.969
354037.555 5654579.342
354406.708 5654674.614
354475.068 5656568.302
354140.723 5655903.320
355776.940 5655821.933
354655.662 5654350.320
355339.322 5656011.521
355202.828 5655269.688
355928.205 5655485.885
354663.400 5654465.309
355157.113 5655622.215
355533.301 5655726.422
353866.558 5656239.668
355199.691 5655458.468
355115.185 5656279.066
355505.053 5655670.271
354312.566 5654851.909
355641.637 5655566.892
355665.194 5656044.323
354009.201 5654366.811
354260.385 5654402.961
354459.874 5656006.463
354528.934 5655152.230
354669.610 5655365.427
355956.985 5656251.340
355830.164 5655703.496
354213.803 5655263.604
354140.127 5655428.819
354482.421 5654772.613
355032.363 5654690.918
354059.136 5655199.354
355833.682 5655634.411
353829.990 5655499.530
354019.961 5655119.268
355038.962 5655509.364
355492.452 5654972.666
355669.695 5655105.881
355467.395 5655317.313
356189.431 5654388.674
355191.012 5656222.786
355932.098 5655114.963
355333.067 5656316.300
355924.835 5654904.490
354192.152 5654481.608
354788.889 5655393.155
354400.562 5654707.379
355897.409 5656708.203
354921.292 5655596.449
356214.874 5655058.279
353805.260 5655195.542
355544.310 5656184.093
355706.308 5654413.597
355152.847 5654421.065
353920.513 5655848.762
354850.337 5655780.955
354278.492 5655363.469
355089.415 5655650.587
354223.361 5654682.894
355035.758 5656612.723
354697.545 5655189.377
354017.615 5654925.284
354977.793 5656668.990
355788.858 5655609.664
354082.684 5655575.874
356157.364 5655360.622
355138.472 5656278.454
353876.798 5654398.920
353756.059 5656060.054
354229.437 5655975.502
354877.685 5655235.562
354058.402 5655281.969
355896.212 5655427.783
355239.132 5654882.420
354119.392 5656195.678
353839.307 5656582.575
353990.014 5656107.994
354369.792 5655755.754
354375.318 5656224.790
354488.957 5655275.413
355603.428 5654836.121
354093.080 5655950.600
354812.160 5655180.293
353999.067 5656193.251
354966.401 5655483.520
354030.205 5656619.172
354366.148 5654702.809
354537.862 5654441.714
354595.368 5656599.821
354891.597 5654665.561
354315.878 5656497.604
356001.573 5655827.313
355692.553 5654429.110
355559.800 5656022.972
355830.909 5655231.948
353813.276 5654489.826
355499.917 5655802.011
355601.553 5655462.146
354674.455 5656678.023
355451.951 5655453.173
354164.456 5656430.754
353859.990 5655116.552
354788.203 5656086.667
354679.732 5655864.356
353800.184 5655079.327
354119.081 5655441.955
355527.353 5656423.648
355096.477 5655193.067
353861.122 5656052.479
355685.641 5655826.323
355987.411 5656303.967
355138.759 5654302.544
354819.535 5654759.868
355379.240 5655164.024
354559.552 5654941.351
355587.637 5654510.253
354073.476 5654403.929
355886.240 5654815.288
354186.077 5656173.486
355697.492 5656636.012
354876.779 5655429.967
355610.638 5656685.864
355299.050 5655098.717
355135.010 5654885.316
355230.789 5655828.722
355493.772 5654433.448
355841.346 5655558.580
355702.199 5655597.816
355956.591 5654786.766
354984.276 5656064.532
355767.835 5656255.571
355116.012 5656033.005
355379.657 5654606.358
355272.740 5655440.951
355263.511 5655183.153
354097.567 5655359.292
355656.697 5655199.596
355960.254 5655225.658
354696.694 5654943.939
353797.490 5655290.551
355388.038 5655009.571
355934.012 5654717.064
354665.617 5654799.021
355772.807 5654389.753
354093.823 5656670.364
353774.604 5656635.837
354158.427 5654381.640
353962.880 5655992.918
354697.706 5656410.030
354770.278 5654608.339
354765.889 5655415.578
354895.535 5656469.308
353846.148 5656432.206
354239.713 5654686.179
355138.276 5655891.478
353902.362 5655956.839
354858.777 5655811.257
354815.106 5654903.348
354988.038 5655197.419
355530.915 5656668.176
353779.351 5655055.403
353846.079 5655454.750
354101.445 5656054.813
355055.984 5654268.682
354641.927 5654543.130
355884.216 5655252.806
356079.757 5656515.110
354180.593 5655692.630
355644.891 5655903.377
354950.614 5654571.657
355569.847 5656443.637
354701.390 5654988.757
355062.159 5655231.212
355458.855 5656506.814
355938.307 5654847.121
355047.988 5655852.596
355537.828 5655069.381
355374.369 5656029.213
354031.311 5654476.196
355682.012 5655929.497
355134.220 5656372.724
355822.316 5655122.769
356108.747 5656295.841
356216.665 5654236.917
355385.163 5655613.622
354762.207 5656336.187
355826.789 5655942.164
355195.673 5655431.582
355193.408 5655193.072
354001.103 5656646.481
355698.801 5654400.495
353938.959 5655373.314
355917.279 5656408.509
354322.507 5656625.220
354991.360 5655071.572
354817.940 5655405.215
355894.000 5654396.667
354406.802 5656195.703
354522.340 5656328.679
355800.539 5655583.128
355553.049 5656650.792
355142.079 5655300.189
354261.769 5656729.319
355212.341 5655070.102
354693.586 5656610.959
355681.228 5654728.680
355686.252 5655439.585
355743.195 5654568.887
355460.560 5656529.240
356166.880 5655748.460
354188.439 5655815.709
355330.208 5654487.135
353871.735 5656114.549
354203.570 5655138.755
354427.204 5656331.610
355259.074 5655727.821
354932.364 5656448.382
354911.121 5654503.144
354052.904 5654658.673
354558.749 5654884.492
355088.932 5654870.692
355975.090 5655136.388
355343.741 5654651.100
355825.652 5656544.480
355979.135 5654903.585
355677.461 5656315.114
355300.162 5655789.766
354950.493 5654276.509
353799.156 5654456.719
354892.320 5654486.873
356212.696 5656698.729
354007.533 5656030.314
355105.103 5655715.620
354590.345 5655499.707
355393.370 5656640.744
355880.722 5655880.602
354374.894 5656696.072
354599.689 5656452.800
355216.225 5654397.449
355291.726 5655035.158
356158.900 5656590.183
354295.831 5656158.664
354190.006 5656291.764
355239.599 5654598.978
355780.245 5654720.507
355061.329 5656501.958
356188.656 5654514.574
355617.510 5654358.330
356051.236 5654471.402
354902.094 5655219.226
355194.965 5655717.822
356040.287 5655112.032
354187.338 5655380.741
355902.892 5655324.086
356023.940 5654848.512
354009.127 5655153.691
354475.226 5656705.550
354281.120 5654483.068
355536.068 5655549.837
354678.112 5656655.199
354297.595 5656020.908
355296.239 5656416.432
356142.046 5654379.947
353788.704 5655866.655
354738.678 5654291.214
355746.470 5655204.383
354944.218 5656706.015
355501.488 5656616.285
354625.522 5656386.457
355457.499 5654708.016
356041.394 5654737.971
355855.442 5656183.318
354878.406 5656380.094
354538.149 5654549.579
354321.436 5655943.856
355781.882 5655207.431
355237.207 5654974.678
355293.375 5655462.689
354473.134 5655377.838
354179.608 5655814.673
355130.329 5654561.131
354990.419 5656177.320
354041.371 5655842.890
356180.312 5656493.319
355404.277 5655779.008
354348.677 5655691.442
355667.309 5656087.672
354735.035 5654673.360
354363.128 5655195.408
354926.329 5655775.421
355066.740 5654686.878
355397.508 5656493.662
354880.864 5654948.761
354755.983 5656476.930
354050.880 5655551.007
355725.884 5656131.756
354755.627 5655617.846
353911.907 5655307.327
354650.642 5656194.895
355050.979 5655114.046
356010.628 5656505.429
355727.067 5655960.341
353877.090 5655493.264
355707.177 5656366.248
355718.986 5654240.194
356142.542 5656354.855
354436.013 5655724.731
355260.398 5655750.630
355252.066 5655244.517
355186.777 5654764.088
355708.034 5655907.445
355207.432 5656154.781
354466.016 5654488.007
354626.439 5655996.900
356052.193 5654930.436
355561.759 5656155.417
355219.019 5655972.540
353936.723 5655694.833
356192.546 5656311.310
354986.845 5655449.895
355537.281 5656509.022
355870.585 5655584.064
354646.995 5655834.535
354847.097 5654919.094
354327.298 5656277.828
353996.147 5654403.962
353797.536 5655332.963
355200.579 5656508.350
355779.837 5656635.379
355318.445 5655378.002
354263.858 5655257.815
353965.318 5655495.914
355576.489 5654927.828
354700.400 5655097.017
354731.762 5655295.896
355463.448 5656376.020
353749.546 5655793.571
356208.367 5655028.755
356000.893 5654581.814
354357.589 5654563.000
353988.177 5654360.212
353953.320 5656430.598
356019.500 5656120.812
355771.330 5656453.402
355129.168 5655813.243
354423.035 5655515.390
355296.344 5655023.448
355626.662 5656700.525
353918.289 5656489.384
354110.925 5655124.556
355255.482 5655601.821
354163.984 5654768.323
355974.281 5656339.223
356007.502 5655458.486
355237.405 5654758.503
355991.554 5655451.027
355822.703 5655701.260
354329.398 5654837.015
354466.601 5655980.735
353967.991 5654899.107
355884.112 5656080.682
354700.265 5656663.379
355075.208 5655533.488
354144.657 5656172.321
354079.290 5655418.048
353785.859 5654592.882
355661.937 5654464.077
355338.630 5655451.878
354656.903 5655990.225
355154.003 5655237.052
355481.518 5655621.990
355810.313 5655962.398
354662.334 5655653.919
353758.120 5655843.899
356089.291 5654294.705
354858.079 5654236.566
355353.582 5655211.194
355757.363 5655851.963
354853.413 5654267.789
355140.889 5655604.086
355037.867 5656032.271
353898.136 5654521.277
355209.026 5656135.212
354518.768 5656039.082
355670.210 5654631.322
355604.568 5655818.819
354012.856 5655923.276
354463.533 5655464.083
355986.978 5656198.885
355884.493 5656136.144
354862.632 5656367.696
356022.032 5655027.748
356120.910 5655681.437
355920.351 5655912.371
354773.408 5654868.862
355295.074 5654864.056
355254.966 5655746.048
355466.028 5655779.339
353925.846 5656541.955
355145.688 5655518.986
354167.135 5655278.428
353921.460 5654795.069
355350.214 5654900.005
354710.061 5655108.878
355711.659 5654910.421
353886.259 5654345.596
355221.571 5656542.402
353778.484 5655521.336
356216.367 5654414.529
356023.379 5654765.930
355595.655 5656507.129
355473.717 5656690.074
354046.164 5655569.498
355536.478 5655117.732
354371.554 5654688.819
355305.168 5656712.001
354646.681 5654891.420
355350.187 5655748.870
354962.088 5656681.906
355023.612 5655552.277
354308.993 5655190.816
353754.312 5655680.192
356187.277 5654835.303
353796.137 5655549.593
353873.188 5656423.892
354625.658 5655488.610
355798.089 5656502.513
355616.277 5655805.322
354574.153 5656220.070
354090.683 5655690.910
355080.404 5656069.567
355364.459 5654368.507
354076.694 5656067.002
353889.734 5654633.188
355747.592 5656072.171
355725.407 5656190.793
355640.718 5656297.528
354299.688 5655365.880
356105.184 5656335.329
355741.909 5656184.134
354328.858 5655455.267
354650.233 5656522.858
354467.319 5656029.157
354758.825 5655077.828
354697.445 5655479.689
355570.340 5656571.480
354838.876 5655769.797
354987.649 5656101.383
355177.178 5656383.134
355614.830 5656268.683
355261.717 5654905.168
355716.068 5655754.507
354819.201 5656637.048
355986.593 5656573.778
356007.539 5656395.425
353983.343 5654891.783
356206.604 5654358.400
355933.217 5656211.082
356219.774 5655630.315
356192.973 5654590.463
354660.068 5654907.301
354836.516 5656236.538
354179.086 5654900.460
353898.557 5654409.998
356030.544 5655713.203
355861.599 5656459.526
354835.515 5654778.123
355922.048 5654868.988
354635.814 5654304.582
355836.202 5656490.240
356065.654 5655032.862
355252.996 5656643.610
353921.923 5654506.412
355946.481 5656450.242
355469.736 5656234.382
354472.531 5656209.508
353916.921 5654239.889
354598.499 5655363.931
355285.051 5655956.717
355684.492 5654964.039
354227.182 5656718.009
355287.167 5654626.657
353957.611 5654426.266
354670.947 5655468.466
355027.647 5654325.332
355166.210 5655784.628
354969.694 5656458.715
355064.473 5654729.748
356178.592 5654329.112
355415.902 5655153.189
354115.122 5655510.093
354740.140 5655992.172
354797.657 5655802.278
356106.964 5655490.664
355098.853 5655932.980
353854.366 5654572.828
355681.981 5656595.391
354013.297 5655292.928
353807.876 5656180.177
355044.913 5654589.790
353914.324 5654805.435
354995.941 5654708.592
354739.904 5654578.137
354151.567 5656276.286
356072.750 5656498.601
354432.892 5656294.685
355097.999 5654635.752
355849.731 5654604.024
354193.937 5655862.285
356137.838 5656270.061
354785.255 5656677.235
353993.749 5654792.885
355761.317 5655538.852
353953.861 5654635.741
354143.605 5656188.349
354394.652 5654914.474
355352.617 5656136.395
354945.923 5655270.605
355680.254 5656190.562
354988.721 5655980.634
355711.897 5655704.118
355114.654 5654261.629
355447.622 5655337.150
354294.548 5655842.262
354016.790 5655197.397
356122.054 5655876.808
355373.638 5655930.395
354795.641 5656384.471
354879.056 5656677.066
354191.994 5655760.116
354580.724 5655291.828
356193.804 5655603.498
354724.192 5654450.807
354571.641 5654818.885
354371.703 5655090.859
355060.019 5654344.345
355881.809 5654892.438
354406.923 5655005.037
355166.217 5654426.271
355318.967 5655454.263
354470.401 5654896.536
354789.922 5655040.600
355032.577 5654911.438
355216.941 5655586.964
354376.345 5656382.485
355445.624 5656008.972
354881.880 5656419.993
355410.660 5654349.308
355712.490 5655022.517
356024.970 5656187.302
355692.732 5655704.598
355980.336 5655113.159
356129.805 5656073.736
354228.819 5654269.303
354609.906 5656402.611
355753.995 5656125.269
355239.495 5655607.638
355403.557 5656577.526
353972.506 5654810.798
353928.322 5655651.838
353971.578 5656706.560
353910.870 5654913.000
354962.449 5656379.661
355078.057 5654765.382
354169.339 5656362.533
355870.625 5655064.019
354496.819 5654630.354
355648.885 5655493.464
354759.403 5656135.901
355266.364 5654743.886
356148.434 5654728.952
355605.287 5654419.630
354475.625 5656692.534
354331.547 5656284.427
354201.786 5655302.604
354452.116 5656516.196
354895.084 5654475.220
355013.827 5656594.536
354993.201 5655292.323
354283.973 5656599.069
355744.565 5656307.844
355382.861 5655299.562
354460.502 5655877.248
354974.028 5655858.854
355470.602 5654398.535
355498.818 5654845.030
355813.861 5655719.819
354710.339 5656610.283
353976.057 5656272.315
354562.215 5655104.280
354403.472 5656552.849
354430.635 5655983.258
355788.887 5656459.720
353755.718 5656085.578
353911.782 5654342.831
356237.706 5656187.385
356082.928 5656552.346
354932.204 5655962.590
354584.024 5655113.452
355749.895 5655143.041
355832.046 5655549.500
355551.928 5655386.007
353995.596 5654373.672
355274.711 5656467.147
354074.676 5655808.306
355612.523 5655709.829
355415.316 5654380.642
355028.048 5655088.418
353971.660 5654693.156
355267.768 5656420.961
354042.462 5656366.737
355848.510 5655738.808
355801.824 5655217.007
354891.088 5656066.443
354399.719 5656578.350
354620.780 5654440.887
355255.770 5656057.532
354249.348 5654950.293
355145.488 5655270.487
355077.399 5655057.654
355332.281 5655009.952
354996.451 5655721.657
354990.858 5655071.271
354551.474 5654619.911
353972.822 5654242.657
354699.271 5656349.603
355817.633 5654891.039
354551.449 5654543.968
354028.910 5656575.058
355344.314 5655113.086
354649.645 5654728.061
355689.533 5656141.446
355333.610 5654448.233
354102.358 5654831.612
356181.194 5655430.610
353918.492 5656042.479
353934.270 5656730.037
354877.625 5655957.576
355353.106 5656346.021
355683.554 5655308.650
354327.827 5655095.168
354767.073 5654404.164
354331.026 5656715.891
355309.697 5655052.486
354703.621 5655197.219
355704.406 5655085.473
354780.867 5655289.137
354936.520 5655232.619
355542.550 5654780.184
355720.932 5655682.849
356192.793 5654592.698
354582.619 5655096.376
354384.006 5656220.847
354755.742 5654465.251
355744.757 5655777.652
354002.057 5655249.806
355496.222 5655252.015
355908.524 5654812.517
355655.759 5655008.551
353891.865 5654729.981
354209.400 5654785.256
356223.036 5654426.248
354995.366 5656678.687
355265.400 5655769.303
354872.955 5655695.377
355516.528 5655305.341
354471.445 5654629.541
354800.679 5655589.106
355273.304 5654564.864
356175.579 5656479.463
354627.954 5655082.367
353756.223 5655284.474
355304.688 5654667.400
353806.322 5655478.123
355608.343 5655941.845
354758.926 5654249.884
355779.001 5654754.669
355263.593 5656129.399
355650.352 5654630.551
355079.090 5654595.551
354878.971 5654849.316
355582.321 5654523.144
355347.782 5654597.281
354858.245 5654493.133
354105.412 5656152.851
355126.714 5655856.300
354318.137 5654579.868
354072.200 5656470.246
355020.285 5656622.119
355241.547 5654555.721
354683.563 5656619.957
355133.164 5655795.428
355337.546 5655508.910
355498.203 5655373.516
354475.372 5655927.217
354716.476 5655368.558
355582.333 5655856.944
356006.698 5654406.925
355229.171 5656378.217
355322.907 5655508.166
355793.809 5654938.871
355760.563 5654519.123
353893.174 5656097.971
356236.465 5656571.654
356019.786 5655537.751
354260.491 5656315.981
354085.484 5656361.989
353762.606 5655107.802
354660.335 5655824.235
355083.946 5654756.667
354703.301 5655082.197
355016.921 5655100.318
353944.131 5656608.719
354972.072 5655130.165
354960.263 5655549.978
354700.803 5655301.055
353910.419 5656095.246
354825.819 5656391.360
355341.659 5655956.468
354322.585 5656027.293
353885.008 5655511.985
355540.199 5654241.685
354637.170 5655327.944
355171.378 5654931.468
355225.046 5655293.888
354718.190 5655570.482
354660.781 5655897.124
355210.057 5655738.004
355846.410 5655853.400
355905.977 5655047.795
356225.526 5655509.895
355764.520 5654998.847
355135.892 5654375.185
355293.694 5655761.898
356127.604 5654542.417
355491.400 5655149.980
355850.148 5655851.497
355125.954 5656061.378
355552.674 5656212.626
355697.796 5656222.666
355048.101 5656213.549
355763.508 5654713.860
356127.241 5655914.213
356124.369 5656720.349
354572.943 5654647.335
355964.227 5656115.263
355303.269 5655631.320
355568.720 5655432.484
354400.475 5655721.688
355544.086 5656289.722
354253.456 5654318.733
353826.974 5655567.045
354819.969 5655346.251
355139.185 5655126.702
354558.271 5654395.683
355674.717 5656621.129
354240.267 5656377.767
356241.547 5654548.945
354728.307 5654955.656
355423.861 5655700.921
354427.071 5654414.060
354040.149 5656511.712
356230.623 5654531.116
354200.818 5656231.593
356216.085 5656538.248
354341.690 5655916.338
355150.944 5656007.334
355628.958 5655876.768
356043.374 5656536.336
355483.392 5656720.190
356000.269 5655704.672
355071.529 5655306.982
354304.663 5654543.310
356052.277 5656611.287
354080.604 5656537.283
356185.337 5654373.262
354763.062 5656404.032
355078.182 5654316.295
355479.287 5654908.785
354718.884 5654605.418
355128.968 5655149.549
354848.101 5655787.258
354604.231 5654962.599
353799.642 5655525.870
354987.189 5655839.804
356119.964 5654746.564
356024.417 5655819.999
354382.617 5655770.158
354641.495 5654424.803
354932.973 5655108.107
355721.274 5655832.871
e
354383.370 5655468.709     0.112     0.020
354698.708 5654771.620    -0.044     0.002
355008.907 5655702.627    -0.064     0.036
355431.912 5655166.879    -0.054     0.044
356203.667 5655713.080     0.004     0.010
354326.138 5655514.550    -0.144    -0.044
355961.147 5656081.380     0.004     0.114
354146.267 5655991.635     0.004     0.022
354521.607 5656578.342    -0.036     0.012
356151.200 5655655.822    -0.058    -0.004
353790.930 5654732.254     0.020     0.088
354278.118 5656127.912    -0.030     0.116
354084.063 5655608.047    -0.090     0.026
356018.754 5654965.180    -0.032     0.008
354484.572 5655721.548     0.156    -0.030
355979.448 5654987.144     0.046     0.000
355847.494 5656095.583    -0.062    -0.020
354740.191 5655232.827    -0.086    -0.000
354341.634 5655467.802     0.034     0.112
354674.733 5655983.328     0.086     0.076
353847.469 5656683.174    -0.004     0.032
355850.525 5655879.414    -0.080     0.072
355648.362 5656663.921    -0.076    -0.056
354768.111 5656091.698    -0.056    -0.010
355889.667 5655029.057     0.074    -0.070
355403.238 5655204.376    -0.092     0.130
355876.108 5654362.149     0.018    -0.002
355544.151 5656317.086    -0.010     0.034
356064.741 5656654.501    -0.008     0.048
356172.677 5655587.693     0.118     0.062
355160.469 5655151.029    -0.146     0.110
354704.238 5655391.033    -0.034     0.056
353968.603 5655759.851     0.150    -0.052
354248.698 5655531.978     0.036    -0.128
354664.909 5655406.494    -0.524    -0.292
354801.359 5654240.713     0.014     0.090
355261.099 5656406.083    -0.068    -0.030
355866.272 5655068.783    -0.028     0.012
354894.520 5656178.167    -0.016    -0.012
353747.173 5654335.285     0.004    -0.022
355382.854 5656235.338    -0.052    -0.022
354529.944 5656429.527     0.088     0.060
354230.118 5655331.632     0.004     0.034
353792.665 5655221.490    -0.020    -0.004
356201.093 5656498.237     0.140    -0.060
354525.717 5654925.303     0.010    -0.030
355697.100 5655785.222     0.064    -0.028
354308.446 5656003.448    -0.004     0.018
355793.903 5655189.672     0.030     0.000
355667.936 5655283.101    -0.062    -0.024
355092.347 5656541.108     0.012    -0.058
355233.991 5654705.123     0.122    -0.118
354891.846 5656315.261    -0.022     0.068
355834.443 5655220.870    -0.102     0.080
354587.441 5655150.983    -0.004    -0.078
354402.719 5654756.575     0.024     0.114
353933.511 5655018.768    -0.066     0.076
355962.873 5654331.687     0.010     0.040
355154.734 5655606.036    -0.140     0.040
355921.613 5654751.529     0.068     0.064
355264.290 5654811.551    -0.078    -0.002
356219.809 5654891.816    -0.072    -0.032
356191.956 5654400.886     0.008     0.004
354342.176 5655618.446     0.034     0.078
354295.289 5654945.400     0.098    -0.000
355258.014 5654514.717    -0.108     0.122
354672.059 5655370.976     0.026     0.026
354119.436 5655374.331    -0.050     0.008
355313.302 5655894.730    -0.010     0.082
355258.458 5656456.111    -0.078     0.082
353793.318 5654680.688    -0.024     0.066
354352.937 5656056.196     0.036    -0.084
355733.436 5655637.822    -0.002    -0.036
355799.719 5655324.561    -0.010     0.002
355291.029 5655329.028    -0.004    -0.026
354179.506 5655724.836     0.126     0.054
354545.217 5655710.847     0.008     0.044
356145.460 5655740.684     0.054    -0.046
354479.895 5655315.027    -0.096    -0.020
354147.000 5656650.685    -0.054     0.092
354021.073 5655230.825    -0.052    -0.072
355483.707 5655881.695    -0.060    -0.088
354393.630 5656327.252     0.220    -0.004
356021.935 5655585.092    -0.052    -0.016
354864.106 5655757.627    -0.070     0.028
354888.351 5656392.622    -0.020    -0.062
353806.913 5655882.718    -0.022     0.106
354772.058 5654440.226    -0.010     0.014
354405.989 5655103.755     0.080     0.018
356083.491 5656654.820    -0.070     0.012
356106.763 5655366.767    -0.050    -0.086
354070.183 5654647.902    -0.114     0.102
354877.768 5656251.017    -0.128    -0.054
355258.763 5656017.545     0.022    -0.010
354021.986 5654610.280    -0.060    -0.086
356163.894 5654398.313     0.016     0.058
354032.169 5654740.963    -0.024    -0.100
356046.574 5654890.169    -0.008    -0.052
355339.021 5654956.148    -0.012    -0.074
354535.094 5656438.542     0.026    -0.060
355281.059 5656283.471     0.054     0.100
355416.331 5655045.063     0.042     0.078
354304.373 5655833.027     0.008    -0.062
353971.774 5656228.917    -0.032    -0.056
355235.601 5654269.984     0.134    -0.008
354303.288 5655410.154     0.034    -0.012
354980.079 5655255.470     0.012     0.050
355828.128 5655467.331     0.058     0.052
355046.496 5654311.808     0.050    -0.002
354757.274 5655865.894    -0.024     0.002
354364.215 5654961.273    -0.062     0.074
355088.445 5654285.024    -0.000    -0.050
355289.240 5654946.592    -0.050    -0.030
356015.149 5655289.218    -0.070    -0.054
353947.944 5656047.183     0.088     0.086
355911.654 5655176.140    -0.044    -0.092
356224.674 5656109.056     0.034     0.070
353788.815 5655470.048    -0.054    -0.036
354191.893 5654596.028     0.132     0.062
355810.230 5656240.951     0.008     0.030
355303.586 5654452.575    -0.184     0.048
355532.670 5654580.589     0.022     0.056
353775.356 5656699.985    -0.038     0.034
355963.859 5655105.325     0.024    -0.026
353943.577 5656704.874     0.032    -0.092
355289.884 5654688.456    -0.012    -0.018
355136.259 5654741.821    -0.052     0.024
355017.955 5655300.091     0.038     0.086
354512.718 5655192.485    -0.014    -0.062
354271.749 5655387.210    -0.030    -0.028
355352.052 5656538.729     0.130     0.008
355826.518 5656673.196     0.040     0.066
356202.356 5655788.686    -0.086     0.030
355842.344 5655502.715    -0.044     0.028
353834.762 5656657.138     0.156     0.026
355116.659 5654383.820    -0.068     0.088
354876.579 5654339.802    -0.060     0.018
355350.536 5654726.316     0.034    -0.080
355442.070 5656308.947     0.092     0.040
355482.783 5656106.285     0.080    -0.014
354629.753 5655987.060     0.118     0.008
354296.149 5655508.862     0.032     0.054
355937.910 5654811.856     0.030     0.054
354021.717 5656479.547    -0.048     0.044
355851.905 5655803.040     0.006    -0.008
355416.400 5654748.775    -0.066     0.016
354606.976 5654368.974     0.010    -0.064
355976.016 5654463.046     0.052    -0.004
354919.925 5655300.354     0.052    -0.064
354017.569 5655513.241    -0.036     0.050
354212.911 5654338.900    -0.130     0.004
355421.734 5656570.240     0.058     0.002
355318.426 5656253.650     0.026     0.030
354751.777 5655034.970     0.076    -0.008
354081.045 5655477.484     0.016     0.026
354539.774 5655623.612     0.064     0.042
355596.942 5655213.165    -0.016     0.012
354349.633 5655254.820     0.038     0.012
356224.262 5656157.487     0.044    -0.012
356036.196 5655106.275    -0.094     0.118
354689.321 5654887.280     0.040     0.090
354276.887 5655623.145    -0.034    -0.050
355104.877 5654308.255     0.146    -0.024
355080.711 5656529.451     0.086     0.008
354697.861 5654561.364    -0.050     0.016
355163.074 5655175.030     0.110     0.046
356228.683 5655774.835     0.094    -0.036
353985.956 5654303.249    -0.074    -0.014
354192.240 5654235.090    -0.058    -0.090
355761.482 5654902.191    -0.004    -0.048
354971.071 5655257.373    -0.030     0.008
355448.846 5655878.810    -0.058     0.020
354541.911 5654747.245    -0.006    -0.102
354217.670 5654383.449    -0.004    -0.074
355083.298 5655389.503     0.018    -0.032
353823.276 5655978.223    -0.050    -0.012
354674.168 5654862.812    -0.028     0.100
355912.555 5656347.591     0.130    -0.066
355413.069 5656642.357    -0.080     0.028
354075.134 5655843.084     0.030     0.008
355576.724 5655961.153    -0.012    -0.026
355365.412 5655564.681    -0.008    -0.016
355796.520 5656055.806    -0.042     0.018
355611.600 5655841.463    -0.008     0.008
355115.173 5655263.150     0.136    -0.014
354795.614 5654967.573     0.004     0.108
354788.642 5655194.507    -0.012    -0.048
355953.464 5656409.774    -0.088    -0.040
354653.946 5656571.754     0.020    -0.048
355366.564 5654424.364     0.078    -0.104
355407.779 5655308.674     0.012     0.018
355415.005 5655196.178    -0.006     0.008
355217.025 5655940.606    -0.056     0.028
354022.629 5655685.982    -0.026    -0.120
355628.724 5655578.672    -0.086    -0.128
355727.360 5655951.311    -0.058    -0.034
355161.989 5655874.479     0.030     0.026
354537.772 5656599.829    -0.010    -0.078
353949.066 5655301.055     0.052     0.038
354112.109 5655140.625     0.036     0.076
353884.785 5656685.320    -0.002    -0.102
353980.212 5656364.691    -0.044     0.018
355748.665 5656009.019     0.010     0.052
355763.924 5654745.978    -0.024     0.042
356216.968 5656205.604     0.088    -0.088
355194.686 5655975.544    -0.048    -0.008
355984.467 5656569.394    -0.020    -0.034
355275.404 5654295.875     0.040    -0.008
355969.580 5655359.935     0.034    -0.054
355651.893 5656424.739    -0.028     0.004
354329.387 5656082.094     0.054    -0.016
354414.713 5656531.766     0.068     0.060
356029.863 5655233.995     0.066     0.006
355481.886 5655608.406     0.026    -0.008
354456.918 5656238.850    -0.040     0.016
354525.388 5656689.086     0.120    -0.000
355005.817 5654792.403    -0.144     0.014
354840.105 5656043.146    -0.062     0.144
354835.441 5655929.472     0.018     0.040
355272.065 5654934.522     0.018    -0.044
354233.637 5656472.318    -0.056     0.078
356233.668 5655125.952    -0.048     0.052
354018.113 5656697.375     0.012     0.020
355336.987 5654925.943     0.010    -0.086
354138.428 5655449.227     0.024    -0.028
355459.803 5655725.493    -0.110     0.034
353939.169 5656045.131    -0.012    -0.066
355342.250 5654487.919    -0.054     0.086
355995.651 5656207.910    -0.072    -0.044
355518.777 5656685.555     0.018     0.012
354238.367 5654776.301    -0.044    -0.004
356146.978 5655109.539     0.020    -0.042
354309.758 5655246.558     0.020     0.052
354283.749 5654429.479     0.148    -0.066
355203.462 5655691.093     0.008    -0.010
354674.596 5655394.258    -0.058     0.000
354238.806 5655228.699     0.066     0.008
354462.207 5655629.295     0.020     0.034
354978.495 5656678.966    -0.078     0.054
355773.154 5656353.858    -0.042     0.030
353819.555 5654327.105     0.078     0.026
354667.052 5655773.303    -0.100     0.150
353826.943 5655207.611     0.056     0.036
354822.524 5655190.884     0.038     0.090
354163.863 5655362.400    -0.002     0.052
355542.509 5656516.022     0.022     0.090
354377.567 5656008.811    -0.052     0.044
355876.913 5654322.678    -0.110     0.064
354885.036 5655490.571     0.124     0.068
354290.671 5655145.381    -0.028    -0.080
353788.614 5656258.615    -0.008    -0.010
355240.051 5654884.329    -0.036     0.062
354065.578 5656722.884    -0.090     0.010
356035.729 5655117.596    -0.066    -0.076
355247.534 5654810.650    -0.076     0.008
354738.609 5655210.126     0.092     0.026
355801.379 5656658.645     0.038     0.098
355992.918 5655446.845     0.008    -0.070
353810.290 5655922.094     0.028    -0.034
354879.229 5654660.623    -0.146     0.044
353824.929 5654262.048     0.004     0.062
355533.343 5655326.051     0.006     0.024
354407.898 5656648.623     0.040     0.068
355449.091 5656694.295    -0.062     0.024
354296.480 5655153.416     0.048    -0.124
355628.948 5655378.346    -0.028     0.052
354177.599 5655056.552     0.180     0.028
354538.361 5655840.234     0.076     0.008
355051.263 5654273.821     0.108     0.056
354150.969 5655149.037    -0.020     0.034
354698.850 5654470.521     0.034    -0.136
353916.820 5654365.956     0.062    -0.050
354542.655 5654864.879     0.066     0.034
355240.898 5656585.353    -0.040    -0.110
355875.665 5656146.001     0.066     0.016
356177.094 5654358.628     0.040    -0.032
353992.518 5656238.557    -0.174     0.036
354756.052 5656646.746    -0.024     0.014
353947.543 5655223.935     0.074     0.048
356027.028 5654267.785     0.034    -0.026
355548.928 5655369.100     0.080    -0.034
355873.460 5654957.633    -0.028     0.076
354956.369 5655582.259    -0.010     0.110
356162.052 5655533.602    -0.008    -0.068
354613.855 5655166.313    -0.000     0.068
356054.036 5654578.353    -0.024    -0.080
354015.461 5656155.103    -0.090     0.028
354588.736 5654709.028     0.112     0.040
355216.114 5656141.205     0.024     0.000
355475.754 5655980.338    -0.054    -0.112
354399.785 5655781.085    -0.016     0.044
353955.753 5654945.541     0.082    -0.012
354187.652 5654615.689     0.010     0.048
354458.948 5655548.171     0.420    -0.428
354840.514 5654379.728    -0.034    -0.046
354664.464 5654969.390     0.028     0.086
355830.795 5654611.611     0.062    -0.026
353789.437 5655214.923    -0.024    -0.012
354528.130 5654437.854    -0.042     0.040
353895.643 5656257.422     0.016    -0.136
355961.134 5654606.769    -0.016    -0.040
355807.281 5655290.815     0.062    -0.110
354500.088 5655893.231     0.062     0.064
354697.154 5655165.805     0.026    -0.034
354787.372 5655677.286    -0.026     0.018
354332.259 5656573.439     0.034     0.158
355156.674 5655585.085    -0.030     0.084
353952.666 5654366.876    -0.078    -0.070
355527.079 5654377.675    -0.056     0.082
356068.527 5656275.376    -0.050     0.598
353831.317 5655804.598     0.052     0.014
355117.379 5655195.214     0.062    -0.048
354702.211 5654834.926     0.044     0.056
354816.803 5656461.673     0.012     0.052
355804.405 5654824.194     0.058    -0.002
355671.777 5654516.422    -0.000     0.036
355443.615 5655774.213     0.010     0.000
354940.090 5654792.446    -0.012    -0.024
355169.329 5655898.263    -0.036     0.076
355311.280 5656302.674     0.058     0.058
353823.581 5656140.658     0.008    -0.054
354065.318 5655201.391     0.052    -0.070
355731.773 5654795.137     0.008     0.032
355397.425 5654317.189    -0.064    -0.092
354039.445 5654570.612    -0.068     0.038
355858.320 5655680.931     0.106    -0.042
355036.868 5655635.458    -0.064    -0.002
355807.666 5655910.293    -0.042    -0.014
354671.870 5656047.887    -0.004     0.010
354109.361 5654608.007    -0.086     0.018
354177.211 5655328.618    -0.044     0.052
355845.557 5654998.052    -0.014     0.044
354800.043 5654799.090    -0.110     0.032
355051.551 5655621.948    -0.054     0.044
354054.575 5656654.386     0.060     0.026
354464.352 5656370.708     0.076     0.052
354396.702 5654271.881     0.076     0.084
353810.706 5655598.157     0.062    -0.038
354035.848 5655615.705    -0.058    -0.016
353982.843 5655478.831     0.096    -0.000
355750.781 5656340.870    -0.018     0.022
354099.613 5655090.410     0.012     0.034
355228.916 5656390.357     0.030    -0.018
355169.258 5656341.219     0.006    -0.100
355756.353 5656386.682    -0.112     0.100
353861.050 5656138.388    -0.088     0.036
355234.891 5654480.630     0.072     0.114
356122.329 5654437.089     0.006     0.050
354964.993 5656725.771    -0.010     0.134
355806.943 5655883.285    -0.022    -0.032
354308.265 5656358.813    -0.070    -0.004
353994.125 5654678.234     0.036     0.058
354873.754 5654943.668    -0.024    -0.048
354002.410 5656472.122     0.034    -0.020
356139.151 5656063.119     0.008    -0.058
356074.619 5654913.369    -0.026     0.004
355607.146 5655607.740    -0.130    -0.042
354611.386 5655489.845     0.062     0.118
356063.472 5656416.080     0.062     0.034
354373.960 5656432.735    -0.070     0.056
354658.734 5654849.926     0.102     0.028
356230.090 5654701.206    -0.082    -0.008
354024.963 5655927.476     0.028    -0.026
354935.014 5656463.959    -0.034     0.008
353981.972 5655651.917    -0.002     0.040
354456.389 5656083.198    -0.002    -0.018
354894.672 5655833.475     0.084     0.040
355453.221 5654526.767    -0.016     0.042
354101.749 5655157.489    -0.068     0.068
356000.796 5655840.175    -0.018    -0.148
354675.966 5654771.344    -0.074     0.006
355063.142 5656147.247    -0.016    -0.004
355096.697 5654574.858     0.052     0.094
355829.751 5655344.520    -0.058    -0.058
355953.359 5655500.882    -0.054     0.004
353761.118 5655475.036     0.008     0.008
355353.570 5656596.969    -0.052     0.090
354406.708 5654674.614     0.000     0.036
354475.068 5656568.302     0.070    -0.074
354140.723 5655903.320    -0.052     0.048
354655.662 5654350.320    -0.034     0.048
353866.558 5656239.668     0.022     0.062
355641.637 5655566.892     0.024    -0.024
355665.194 5656044.323     0.074    -0.028
354009.201 5654366.811     0.060    -0.066
354669.610 5655365.427    -0.014    -0.018
354019.961 5655119.268     0.110    -0.106
355038.962 5655509.364     0.014    -0.044
355669.695 5655105.881    -0.058     0.012
355467.395 5655317.313    -0.020     0.060
355932.098 5655114.963     0.030     0.058
355924.835 5654904.490     0.046    -0.084
354788.889 5655393.155     0.140     0.026
355544.310 5656184.093     0.030     0.096
354278.492 5655363.469     0.028    -0.058
355089.415 5655650.587     0.014     0.056
354223.361 5654682.894    -0.002     0.068
355035.758 5656612.723    -0.022    -0.064
354017.615 5654925.284     0.100    -0.016
353756.059 5656060.054    -0.048    -0.016
354058.402 5655281.969    -0.000    -0.018
355896.212 5655427.783     0.012    -0.024
353990.014 5656107.994    -0.050    -0.050
354488.957 5655275.413     0.036     0.024
354812.160 5655180.293    -0.048     0.024
354891.597 5654665.561    -0.072    -0.004
354674.455 5656678.023     0.040     0.026
355451.951 5655453.173     0.092    -0.094
354164.456 5656430.754     0.002     0.006
353859.990 5655116.552     0.022    -0.016
354788.203 5656086.667     0.016     0.020
353800.184 5655079.327    -0.010     0.048
354119.081 5655441.955     0.026     0.006
355527.353 5656423.648    -0.056     0.076
355379.240 5655164.024     0.006     0.016
355587.637 5654510.253     0.022     0.042
354876.779 5655429.967     0.118    -0.070
355610.638 5656685.864     0.006    -0.070
355230.789 5655828.722     0.032     0.100
355956.591 5654786.766     0.060     0.008
355767.835 5656255.571     0.076    -0.042
355116.012 5656033.005    -0.038     0.006
355379.657 5654606.358    -0.062    -0.124
355272.740 5655440.951    -0.078    -0.092
355656.697 5655199.596    -0.084     0.012
355960.254 5655225.658    -0.030     0.006
354696.694 5654943.939    -0.072     0.014
353797.490 5655290.551    -0.034     0.072
355388.038 5655009.571    -0.000    -0.060
355934.012 5654717.064    -0.092     0.054
354665.617 5654799.021     0.126     0.004
354093.823 5656670.364    -0.044     0.016
353774.604 5656635.837     0.024     0.050
353962.880 5655992.918    -0.024     0.072
354895.535 5656469.308     0.014     0.288
354239.713 5654686.179    -0.114     0.034
355138.276 5655891.478    -0.048     0.036
354988.038 5655197.419     0.042     0.018
355530.915 5656668.176    -0.020     0.048
355884.216 5655252.806     0.038    -0.028
356079.757 5656515.110     0.068     0.012
354180.593 5655692.630    -0.098    -0.046
355569.847 5656443.637    -0.024    -0.044
355062.159 5655231.212     0.130    -0.028
355822.316 5655122.769    -0.068    -0.016
354322.507 5656625.220    -0.050    -0.074
354406.802 5656195.703     0.032     0.002
355800.539 5655583.128    -0.046     0.056
355743.195 5654568.887    -0.008     0.086
354188.439 5655815.709     0.038    -0.002
355259.074 5655727.821     0.014     0.022
354911.121 5654503.144     0.016     0.032
353799.156 5654456.719     0.004    -0.016
354007.533 5656030.314     0.020    -0.040
355393.370 5656640.744    -0.082    -0.052
354599.689 5656452.800    -0.036     0.074
355216.225 5654397.449    -0.070     0.022
355291.726 5655035.158    -0.100    -0.090
356158.900 5656590.183    -0.016     0.052
355061.329 5656501.958     0.032     0.010
355617.510 5654358.330    -0.056    -0.030
355194.965 5655717.822    -0.040     0.042
354187.338 5655380.741    -0.048    -0.014
356023.940 5654848.512     0.022     0.124
354281.120 5654483.068     0.006     0.064
355536.068 5655549.837     0.058     0.014
356142.046 5654379.947    -0.048     0.084
355457.499 5654708.016     0.124     0.042
355781.882 5655207.431     0.078    -0.004
354348.677 5655691.442     0.018    -0.012
354880.864 5654948.761     0.026     0.010
355725.884 5656131.756    -0.090    -0.086
355050.979 5655114.046     0.010     0.142
355727.067 5655960.341    -0.026     0.002
356142.542 5656354.855     0.020    -0.026
355260.398 5655750.630     0.008    -0.068
355708.034 5655907.445    -0.068    -0.026
354626.439 5655996.900    -0.112     0.018
356052.193 5654930.436    -0.042    -0.002
353996.147 5654403.962    -0.088     0.042
355318.445 5655378.002     0.018    -0.036
353965.318 5655495.914     0.062    -0.028
356000.893 5654581.814    -0.034    -0.076
353953.320 5656430.598    -0.000    -0.074
355296.344 5655023.448     0.020    -0.034
355255.482 5655601.821    -0.008     0.038
356007.502 5655458.486     0.078    -0.004
355991.554 5655451.027     0.062     0.028
355822.703 5655701.260     0.112    -0.006
354329.398 5654837.015    -0.072     0.028
354466.601 5655980.735    -0.010     0.072
354700.265 5656663.379    -0.088     0.092
354079.290 5655418.048    -0.336    -0.496
355338.630 5655451.878     0.094     0.032
354858.079 5654236.566    -0.022    -0.014
355037.867 5656032.271     0.050     0.090
354518.768 5656039.082    -0.012     0.090
354463.533 5655464.083    -0.110     0.038
355986.978 5656198.885     0.062    -0.032
355466.028 5655779.339    -0.070     0.050
353925.846 5656541.955     0.098     0.044
355145.688 5655518.986    -0.092     0.056
354167.135 5655278.428    -0.042     0.026
356023.379 5654765.930     0.098    -0.076
355595.655 5656507.129     0.048     0.040
354046.164 5655569.498     0.038    -0.036
354371.554 5654688.819     0.066    -0.122
354308.993 5655190.816     0.058    -0.118
354090.683 5655690.910     0.018     0.072
355725.407 5656190.793     0.038     0.100
355741.909 5656184.134    -0.004     0.048
354467.319 5656029.157    -0.104     0.010
354697.445 5655479.689     0.102    -0.038
355570.340 5656571.480     0.012     0.034
355716.068 5655754.507     0.058    -0.044
356007.539 5656395.425     0.022     0.092
355933.217 5656211.082     0.034     0.046
355836.202 5656490.240     0.006     0.136
355946.481 5656450.242     0.048    -0.036
355469.736 5656234.382     0.008    -0.034
353916.921 5654239.889     0.016    -0.030
354227.182 5656718.009    -0.070    -0.148
354670.947 5655468.466    -0.010    -0.046
356178.592 5654329.112    -0.040     0.080
355415.902 5655153.189    -0.028    -0.136
354740.140 5655992.172    -0.098    -0.096
354797.657 5655802.278    -0.032    -0.004
356106.964 5655490.664    -0.066    -0.062
355098.853 5655932.980    -0.030    -0.008
353854.366 5654572.828    -0.008    -0.008
355681.981 5656595.391     0.004    -0.070
353807.876 5656180.177     0.076     0.038
355044.913 5654589.790    -0.044    -0.116
354995.941 5654708.592     0.032     0.004
354739.904 5654578.137     0.032     0.006
354432.892 5656294.685    -0.066    -0.058
353993.749 5654792.885     0.100     0.170
355761.317 5655538.852     0.086     0.006
353953.861 5654635.741    -0.010     0.024
354988.721 5655980.634     0.040     0.066
355114.654 5654261.629     0.010    -0.000
354191.994 5655760.116     0.036    -0.030
355881.809 5654892.438    -0.104    -0.002
355318.967 5655454.263    -0.048    -0.018
355032.577 5654911.438     0.012    -0.024
355445.624 5656008.972     0.038     0.050
356129.805 5656073.736    -0.028    -0.068
354609.906 5656402.611     0.072    -0.076
355753.995 5656125.269     0.016    -0.028
354169.339 5656362.533     0.042    -0.054
355648.885 5655493.464     0.040    -0.080
354759.403 5656135.901     0.016     0.062
354475.625 5656692.534     0.014    -0.040
355013.827 5656594.536     0.028    -0.164
355744.565 5656307.844     0.022     0.042
354974.028 5655858.854    -0.020     0.018
354710.339 5656610.283    -0.048    -0.000
355788.887 5656459.720     0.012     0.028
353911.782 5654342.831     0.024     0.016
354584.024 5655113.452    -0.018     0.024
355749.895 5655143.041    -0.148    -0.082
355612.523 5655709.829     0.180    -0.120
354042.462 5656366.737     0.002    -0.022
355848.510 5655738.808     0.020    -0.020
354249.348 5654950.293    -0.146    -0.026
354990.858 5655071.271     0.010     0.086
354649.645 5654728.061    -0.052    -0.002
355333.610 5654448.233     0.030     0.022
353934.270 5656730.037    -0.030    -0.120
355309.697 5655052.486     0.100    -0.046
354703.621 5655197.219    -0.038     0.082
354780.867 5655289.137     0.076    -0.000
354384.006 5656220.847     0.098     0.066
354755.742 5654465.251     0.060     0.040
355744.757 5655777.652     0.058    -0.010
355908.524 5654812.517    -0.012    -0.010
353891.865 5654729.981    -0.090    -0.008
356223.036 5654426.248     0.056     0.040
354995.366 5656678.687     0.018    -0.030
355516.528 5655305.341    -0.044    -0.026
355273.304 5654564.864    -0.072    -0.088
354627.954 5655082.367     0.022    -0.004
355304.688 5654667.400    -0.040     0.046
355779.001 5654754.669     0.006     0.094
354878.971 5654849.316     0.044    -0.016
355347.782 5654597.281     0.004     0.052
354105.412 5656152.851     0.110    -0.070
354318.137 5654579.868    -0.082     0.034
354072.200 5656470.246    -0.000     0.022
354683.563 5656619.957     0.020    -0.144
355337.546 5655508.910     0.146    -0.122
355229.171 5656378.217    -0.048     0.034
355322.907 5655508.166     0.006    -0.004
356236.465 5656571.654     0.058     0.116
353762.606 5655107.802     0.004     0.146
354700.803 5655301.055     0.070    -0.010
355341.659 5655956.468     0.032    -0.014
353885.008 5655511.985    -0.002    -0.030
354637.170 5655327.944    -0.110    -0.022
355225.046 5655293.888    -0.042    -0.030
354718.190 5655570.482    -0.082    -0.050
354660.781 5655897.124    -0.006     0.088
355846.410 5655853.400     0.008    -0.068
355905.977 5655047.795    -0.026    -0.016
356225.526 5655509.895    -0.530    -0.280
355491.400 5655149.980     0.058     0.078
355850.148 5655851.497     0.008    -0.022
355763.508 5654713.860    -0.074    -0.046
356127.241 5655914.213    -0.062     0.090
356124.369 5656720.349     0.068     0.020
353826.974 5655567.045    -0.012     0.030
354558.271 5654395.683     0.066    -0.076
355674.717 5656621.129    -0.008     0.058
356241.547 5654548.945     0.082     0.110
355423.861 5655700.921     0.014     0.062
356216.085 5656538.248    -0.028    -0.070
356043.374 5656536.336    -0.012     0.016
356000.269 5655704.672    -0.042    -0.012
354763.062 5656404.032     0.064     0.030
354848.101 5655787.258    -0.080     0.124
354987.189 5655839.804     0.030     0.022
355721.274 5655832.871     0.096    -0.056
e
354383.370 5655468.709     0.000    -0.092
354698.708 5654771.620     0.000     0.006
355008.907 5655702.627     0.000     0.068
355431.912 5655166.879     0.000     0.018
356203.667 5655713.080     0.000    -0.074
354326.138 5655514.550     0.000     0.104
355961.147 5656081.380     0.000     0.042
354146.267 5655991.635     0.000    -0.070
354521.607 5656578.342     0.000    -0.012
356151.200 5655655.822     0.000    -0.024
353790.930 5654732.254     0.000     0.072
354278.118 5656127.912     0.000    -0.118
354084.063 5655608.047     0.000    -0.110
356018.754 5654965.180     0.000     0.002
354484.572 5655721.548     0.000     0.032
355979.448 5654987.144     0.000     0.012
355847.494 5656095.583     0.000    -0.086
354740.191 5655232.827     0.000    -0.084
354341.634 5655467.802     0.000    -0.074
354674.733 5655983.328     0.000    -0.020
353847.469 5656683.174     0.000    -0.008
355850.525 5655879.414     0.000    -0.032
355648.362 5656663.921     0.000    -0.002
354768.111 5656091.698     0.000     0.060
355889.667 5655029.057     0.000     0.076
355403.238 5655204.376     0.000     0.052
355876.108 5654362.149     0.000    -0.064
355544.151 5656317.086     0.000    -0.050
356064.741 5656654.501     0.000     0.054
356172.677 5655587.693     0.000    -0.134
355160.469 5655151.029     0.000    -0.082
354704.238 5655391.033     0.000     0.042
353968.603 5655759.851     0.000     0.060
354248.698 5655531.978     0.000     0.006
354664.909 5655406.494     0.000    -0.070
354801.359 5654240.713     0.000     0.054
355261.099 5656406.083     0.000    -0.100
355866.272 5655068.783     0.000    -0.038
354894.520 5656178.167     0.000    -0.016
353747.173 5654335.285     0.000     0.170
355382.854 5656235.338     0.000     0.056
354529.944 5656429.527     0.000     0.022
354230.118 5655331.632     0.000     0.048
353792.665 5655221.490     0.000     0.004
356201.093 5656498.237     0.000     0.036
354525.717 5654925.303     0.000     0.068
355697.100 5655785.222     0.000     0.040
354308.446 5656003.448     0.000     0.064
355793.903 5655189.672     0.000     0.030
355667.936 5655283.101     0.000     0.040
355092.347 5656541.108     0.000     0.030
355233.991 5654705.123     0.000     0.004
354891.846 5656315.261     0.000     0.018
355834.443 5655220.870     0.000    -0.138
354587.441 5655150.983     0.000    -0.086
354402.719 5654756.575     0.000    -0.116
353933.511 5655018.768     0.000     0.052
355962.873 5654331.687     0.000    -0.006
355154.734 5655606.036     0.000    -0.052
355921.613 5654751.529     0.000     0.066
355264.290 5654811.551     0.000    -0.034
356219.809 5654891.816     0.000    -0.002
356191.956 5654400.886     0.000    -0.052
354342.176 5655618.446     0.000     0.004
354295.289 5654945.400     0.000     0.040
355258.014 5654514.717     0.000    -0.066
354672.059 5655370.976     0.000    -0.112
354119.436 5655374.331     0.000     0.086
355313.302 5655894.730     0.000     0.040
355258.458 5656456.111     0.000     0.034
353793.318 5654680.688     0.000     0.048
354352.937 5656056.196     0.000    -0.040
355733.436 5655637.822     0.000    -0.016
355799.719 5655324.561     0.000    -0.056
355291.029 5655329.028     0.000    -0.050
354179.506 5655724.836     0.000     0.014
354545.217 5655710.847     0.000     0.024
356145.460 5655740.684     0.000    -0.038
354479.895 5655315.027     0.000     0.100
354147.000 5656650.685     0.000    -0.016
354021.073 5655230.825     0.000     0.036
355483.707 5655881.695     0.000     0.026
354393.630 5656327.252     0.000     0.038
356021.935 5655585.092     0.000    -0.016
354864.106 5655757.627     0.000     0.010
354888.351 5656392.622     0.000    -0.028
353806.913 5655882.718     0.000    -0.132
354772.058 5654440.226     0.000     0.016
354405.989 5655103.755     0.000    -0.002
356083.491 5656654.820     0.000    -0.074
356106.763 5655366.767     0.000    -0.054
354070.183 5654647.902     0.000    -0.002
354877.768 5656251.017     0.000     0.012
355258.763 5656017.545     0.000     0.050
354021.986 5654610.280     0.000     0.018
356163.894 5654398.313     0.000     0.076
354032.169 5654740.963     0.000    -0.036
356046.574 5654890.169     0.000    -0.006
355339.021 5654956.148     0.000     0.030
354535.094 5656438.542     0.000    -0.034
355281.059 5656283.471     0.000    -0.058
355416.331 5655045.063     0.000     0.008
354304.373 5655833.027     0.000     0.070
353971.774 5656228.917     0.000    -0.096
355235.601 5654269.984     0.000     0.132
354303.288 5655410.154     0.000     0.002
354980.079 5655255.470     0.000    -0.016
355828.128 5655467.331     0.000    -0.010
355046.496 5654311.808     0.000    -0.108
354757.274 5655865.894     0.000    -0.058
354364.215 5654961.273     0.000    -0.042
355088.445 5654285.024     0.000    -0.066
355289.240 5654946.592     0.000    -0.016
356015.149 5655289.218     0.000     0.024
353947.944 5656047.183     0.000     0.078
355911.654 5655176.140     0.000     0.118
356224.674 5656109.056     0.000    -0.070
353788.815 5655470.048     0.000     0.070
354191.893 5654596.028     0.000     0.030
355810.230 5656240.951     0.000     0.022
355303.586 5654452.575     0.000     0.058
355532.670 5654580.589     0.000     0.014
353775.356 5656699.985     0.000    -0.040
355963.859 5655105.325     0.000     0.022
353943.577 5656704.874     0.000     0.040
355289.884 5654688.456     0.000     0.026
355136.259 5654741.821     0.000     0.030
355017.955 5655300.091     0.000     0.020
354512.718 5655192.485     0.000     0.022
354271.749 5655387.210     0.000    -0.038
355352.052 5656538.729     0.000    -0.004
355826.518 5656673.196     0.000     0.030
356202.356 5655788.686     0.000     0.058
355842.344 5655502.715     0.000    -0.056
353834.762 5656657.138     0.000     0.084
355116.659 5654383.820     0.000     0.060
354876.579 5654339.802     0.000     0.022
355350.536 5654726.316     0.000    -0.092
355442.070 5656308.947     0.000    -0.038
355482.783 5656106.285     0.000     0.042
354629.753 5655987.060     0.000    -0.114
354296.149 5655508.862     0.000    -0.002
355937.910 5654811.856     0.000    -0.040
354021.717 5656479.547     0.000    -0.002
355851.905 5655803.040     0.000     0.042
355416.400 5654748.775     0.000    -0.020
354606.976 5654368.974     0.000     0.114
355976.016 5654463.046     0.000    -0.042
354919.925 5655300.354     0.000     0.096
354017.569 5655513.241     0.000     0.052
354212.911 5654338.900     0.000    -0.008
355421.734 5656570.240     0.000     0.022
355318.426 5656253.650     0.000     0.020
354751.777 5655034.970     0.000     0.016
354081.045 5655477.484     0.000    -0.022
354539.774 5655623.612     0.000    -0.022
355596.942 5655213.165     0.000     0.124
354349.633 5655254.820     0.000     0.032
356224.262 5656157.487     0.000    -0.054
356036.196 5655106.275     0.000     0.060
354689.321 5654887.280     0.000    -0.054
354276.887 5655623.145     0.000    -0.106
355104.877 5654308.255     0.000     0.010
355080.711 5656529.451     0.000     0.010
354697.861 5654561.364     0.000     0.148
355163.074 5655175.030     0.000    -0.076
356228.683 5655774.835     0.000     0.052
353985.956 5654303.249     0.000    -0.022
354192.240 5654235.090     0.000     0.006
355761.482 5654902.191     0.000     0.048
354971.071 5655257.373     0.000     0.074
355448.846 5655878.810     0.000     0.062
354541.911 5654747.245     0.000    -0.120
354217.670 5654383.449     0.000     0.030
355083.298 5655389.503     0.000     0.002
353823.276 5655978.223     0.000     0.056
354674.168 5654862.812     0.000    -0.036
355912.555 5656347.591     0.000    -0.032
355413.069 5656642.357     0.000    -0.126
354075.134 5655843.084     0.000     0.010
355576.724 5655961.153     0.000    -0.012
355365.412 5655564.681     0.000     0.020
355796.520 5656055.806     0.000    -0.022
355611.600 5655841.463     0.000    -0.034
355115.173 5655263.150     0.000    -0.008
354795.614 5654967.573     0.000    -0.040
354788.642 5655194.507     0.000    -0.020
355953.464 5656409.774     0.000    -0.038
354653.946 5656571.754     0.000    -0.078
355366.564 5654424.364     0.000     0.078
355407.779 5655308.674     0.000    -0.072
355415.005 5655196.178     0.000    -0.076
355217.025 5655940.606     0.000     0.018
354022.629 5655685.982     0.000    -0.024
355628.724 5655578.672     0.000    -0.028
355727.360 5655951.311     0.000     0.074
355161.989 5655874.479     0.000    -0.006
354537.772 5656599.829     0.000     0.100
353949.066 5655301.055     0.000     0.068
354112.109 5655140.625     0.000    -0.010
353884.785 5656685.320     0.000     0.006
353980.212 5656364.691     0.000    -0.052
355748.665 5656009.019     0.000    -0.028
355763.924 5654745.978     0.000    -0.002
356216.968 5656205.604     0.000     0.000
355194.686 5655975.544     0.000    -0.062
355984.467 5656569.394     0.000     0.070
355275.404 5654295.875     0.000     0.062
355969.580 5655359.935     0.000     0.018
355651.893 5656424.739     0.000    -0.020
354329.387 5656082.094     0.000    -0.046
354414.713 5656531.766     0.000     0.082
356029.863 5655233.995     0.000     0.074
355481.886 5655608.406     0.000     0.002
354456.918 5656238.850     0.000     0.014
354525.388 5656689.086     0.000     0.182
355005.817 5654792.403     0.000     0.026
354840.105 5656043.146     0.000     0.050
354835.441 5655929.472     0.000    -0.080
355272.065 5654934.522     0.000    -0.022
354233.637 5656472.318     0.000     0.040
356233.668 5655125.952     0.000    -0.002
354018.113 5656697.375     0.000     0.070
355336.987 5654925.943     0.000     0.042
354138.428 5655449.227     0.000    -0.004
355459.803 5655725.493     0.000    -0.064
353939.169 5656045.131     0.000     0.054
355342.250 5654487.919     0.000     0.020
355995.651 5656207.910     0.000    -0.048
355518.777 5656685.555     0.000     0.064
354238.367 5654776.301     0.000     0.060
356146.978 5655109.539     0.000    -0.082
354309.758 5655246.558     0.000     0.014
354283.749 5654429.479     0.000     0.062
355203.462 5655691.093     0.000    -0.038
354674.596 5655394.258     0.000     0.032
354238.806 5655228.699     0.000     0.038
354462.207 5655629.295     0.000    -0.058
354978.495 5656678.966     0.000     0.024
355773.154 5656353.858     0.000     0.028
353819.555 5654327.105     0.000    -0.110
354667.052 5655773.303     0.000     0.042
353826.943 5655207.611     0.000    -0.052
354822.524 5655190.884     0.000     0.010
354163.863 5655362.400     0.000     0.102
355542.509 5656516.022     0.000    -0.054
354377.567 5656008.811     0.000    -0.062
355876.913 5654322.678     0.000     0.018
354885.036 5655490.571     0.000     0.010
354290.671 5655145.381     0.000    -0.028
353788.614 5656258.615     0.000     0.068
355240.051 5654884.329     0.000     0.118
354065.578 5656722.884     0.000    -0.014
356035.729 5655117.596     0.000    -0.034
355247.534 5654810.650     0.000     0.014
354738.609 5655210.126     0.000     0.072
355801.379 5656658.645     0.000     0.028
355992.918 5655446.845     0.000     0.060
353810.290 5655922.094     0.000     0.004
354879.229 5654660.623     0.000    -0.004
353824.929 5654262.048     0.000    -0.020
355533.343 5655326.051     0.000     0.046
354407.898 5656648.623     0.000    -0.006
355449.091 5656694.295     0.000     0.052
354296.480 5655153.416     0.000    -0.134
355628.948 5655378.346     0.000     0.040
354177.599 5655056.552     0.000    -0.030
354538.361 5655840.234     0.000     0.032
355051.263 5654273.821     0.000     0.036
354150.969 5655149.037     0.000    -0.018
354698.850 5654470.521     0.000     0.056
353916.820 5654365.956     0.000     0.002
354542.655 5654864.879     0.000     0.014
355240.898 5656585.353     0.000     0.024
355875.665 5656146.001     0.000     0.076
356177.094 5654358.628     0.000     0.056
353992.518 5656238.557     0.000    -0.046
354756.052 5656646.746     0.000     0.068
353947.543 5655223.935     0.000    -0.044
356027.028 5654267.785     0.000    -0.004
355548.928 5655369.100     0.000     0.022
355873.460 5654957.633     0.000    -0.046
354956.369 5655582.259     0.000    -0.108
356162.052 5655533.602     0.000    -0.050
354613.855 5655166.313     0.000    -0.036
356054.036 5654578.353     0.000     0.026
354015.461 5656155.103     0.000    -0.036
354588.736 5654709.028     0.000     0.030
355216.114 5656141.205     0.000    -0.016
355475.754 5655980.338     0.000    -0.012
354399.785 5655781.085     0.000     0.090
353955.753 5654945.541     0.000     0.106
354187.652 5654615.689     0.000     0.084
354458.948 5655548.171     0.000     0.000
354840.514 5654379.728     0.000    -0.064
354664.464 5654969.390     0.000    -0.074
355830.795 5654611.611     0.000     0.026
353789.437 5655214.923     0.000     0.018
354528.130 5654437.854     0.000     0.000
353895.643 5656257.422     0.000    -0.038
355961.134 5654606.769     0.000     0.020
355807.281 5655290.815     0.000    -0.054
354500.088 5655893.231     0.000     0.028
354697.154 5655165.805     0.000     0.090
354787.372 5655677.286     0.000     0.002
354332.259 5656573.439     0.000     0.092
355156.674 5655585.085     0.000    -0.058
353952.666 5654366.876     0.000    -0.034
355527.079 5654377.675     0.000    -0.002
356068.527 5656275.376     0.000     0.066
353831.317 5655804.598     0.000    -0.008
355117.379 5655195.214     0.000     0.014
354702.211 5654834.926     0.000    -0.050
354816.803 5656461.673     0.000    -0.152
355804.405 5654824.194     0.000    -0.014
355671.777 5654516.422     0.000    -0.020
355443.615 5655774.213     0.000    -0.052
354940.090 5654792.446     0.000    -0.064
355169.329 5655898.263     0.000    -0.024
355311.280 5656302.674     0.000    -0.028
353823.581 5656140.658     0.000     0.118
354065.318 5655201.391     0.000    -0.008
355731.773 5654795.137     0.000     0.104
355397.425 5654317.189     0.000    -0.008
354039.445 5654570.612     0.000    -0.064
355858.320 5655680.931     0.000    -0.024
355036.868 5655635.458     0.000    -0.040
355807.666 5655910.293     0.000     0.034
354671.870 5656047.887     0.000     0.134
354109.361 5654608.007     0.000     0.102
354177.211 5655328.618     0.000     0.058
355845.557 5654998.052     0.000     0.030
354800.043 5654799.090     0.000     0.008
355051.551 5655621.948     0.000    -0.050
354054.575 5656654.386     0.000     0.102
354464.352 5656370.708     0.000     0.100
354396.702 5654271.881     0.000    -0.050
353810.706 5655598.157     0.000     0.052
354035.848 5655615.705     0.000    -0.020
353982.843 5655478.831     0.000    -0.028
355750.781 5656340.870     0.000    -0.098
354099.613 5655090.410     0.000     0.034
355228.916 5656390.357     0.000     0.036
355169.258 5656341.219     0.000    -0.074
355756.353 5656386.682     0.000    -0.058
353861.050 5656138.388     0.000     0.046
355234.891 5654480.630     0.000     0.014
356122.329 5654437.089     0.000     0.058
354964.993 5656725.771     0.000    -0.034
355806.943 5655883.285     0.000     0.062
354308.265 5656358.813     0.000     0.124
353994.125 5654678.234     0.000     0.026
354873.754 5654943.668     0.000    -0.006
354002.410 5656472.122     0.000    -0.056
356139.151 5656063.119     0.000    -0.030
356074.619 5654913.369     0.000     0.018
355607.146 5655607.740     0.000     0.028
354611.386 5655489.845     0.000     0.120
356063.472 5656416.080     0.000     0.018
354373.960 5656432.735     0.000    -0.006
354658.734 5654849.926     0.000    -0.230
356230.090 5654701.206     0.000     0.054
354024.963 5655927.476     0.000     0.018
354935.014 5656463.959     0.000     0.050
353981.972 5655651.917     0.000    -0.028
354456.389 5656083.198     0.000    -0.020
354894.672 5655833.475     0.000    -0.026
355453.221 5654526.767     0.000     0.022
354101.749 5655157.489     0.000     0.130
356000.796 5655840.175     0.000    -0.012
354675.966 5654771.344     0.000    -0.006
355063.142 5656147.247     0.000    -0.026
355096.697 5654574.858     0.000     0.032
355829.751 5655344.520     0.000     0.042
355953.359 5655500.882     0.000     0.012
353761.118 5655475.036     0.000     0.070
355353.570 5656596.969     0.000    -0.102
354406.708 5654674.614     0.000     0.048
354475.068 5656568.302     0.000    -0.004
354140.723 5655903.320     0.000    -0.102
354655.662 5654350.320     0.000     0.028
353866.558 5656239.668     0.000     0.032
355641.637 5655566.892     0.000    -0.036
355665.194 5656044.323     0.000    -0.038
354009.201 5654366.811     0.000    -0.018
354669.610 5655365.427     0.000    -0.082
354019.961 5655119.268     0.000     0.036
355038.962 5655509.364     0.000    -0.062
355669.695 5655105.881     0.000     0.142
355467.395 5655317.313     0.000     0.064
355932.098 5655114.963     0.000     0.030
355924.835 5654904.490     0.000     0.008
354788.889 5655393.155     0.000     0.004
355544.310 5656184.093     0.000     0.092
354278.492 5655363.469     0.000     0.014
355089.415 5655650.587     0.000     0.028
354223.361 5654682.894     0.000    -0.050
355035.758 5656612.723     0.000    -0.106
354017.615 5654925.284     0.000    -0.004
353756.059 5656060.054     0.000     0.010
354058.402 5655281.969     0.000    -0.060
355896.212 5655427.783     0.000    -0.046
353990.014 5656107.994     0.000    -0.056
354488.957 5655275.413     0.000     0.040
354812.160 5655180.293     0.000     0.008
354891.597 5654665.561     0.000     0.056
354674.455 5656678.023     0.000    -0.024
355451.951 5655453.173     0.000     0.078
354164.456 5656430.754     0.000     0.026
353859.990 5655116.552     0.000     0.002
354788.203 5656086.667     0.000     0.042
353800.184 5655079.327     0.000     0.018
354119.081 5655441.955     0.000     0.022
355527.353 5656423.648     0.000    -0.028
355379.240 5655164.024     0.000    -0.016
355587.637 5654510.253     0.000    -0.036
354876.779 5655429.967     0.000     0.034
355610.638 5656685.864     0.000    -0.118
355230.789 5655828.722     0.000     0.058
355956.591 5654786.766     0.000     0.078
355767.835 5656255.571     0.000     0.000
355116.012 5656033.005     0.000     0.014
355379.657 5654606.358     0.000     0.008
355272.740 5655440.951     0.000    -0.014
355656.697 5655199.596     0.000    -0.034
355960.254 5655225.658     0.000     0.104
354696.694 5654943.939     0.000    -0.138
353797.490 5655290.551     0.000    -0.038
355388.038 5655009.571     0.000    -0.048
355934.012 5654717.064     0.000    -0.010
354665.617 5654799.021     0.000    -0.010
354093.823 5656670.364     0.000     0.050
353774.604 5656635.837     0.000     0.008
353962.880 5655992.918     0.000    -0.076
354895.535 5656469.308     0.000     0.066
354239.713 5654686.179     0.000     0.074
355138.276 5655891.478     0.000    -0.010
354988.038 5655197.419     0.000    -0.046
355530.915 5656668.176     0.000    -0.132
355884.216 5655252.806     0.000    -0.082
356079.757 5656515.110     0.000    -0.006
354180.593 5655692.630     0.000    -0.170
355569.847 5656443.637     0.000    -0.008
355062.159 5655231.212     0.000    -0.006
355822.316 5655122.769     0.000     0.052
354322.507 5656625.220     0.000     0.008
354406.802 5656195.703     0.000    -0.044
355800.539 5655583.128     0.000    -0.072
355743.195 5654568.887     0.000    -0.050
354188.439 5655815.709     0.000    -0.012
355259.074 5655727.821     0.000    -0.046
354911.121 5654503.144     0.000    -0.040
353799.156 5654456.719     0.000    -0.040
354007.533 5656030.314     0.000     0.002
355393.370 5656640.744     0.000     0.010
354599.689 5656452.800     0.000     0.056
355216.225 5654397.449     0.000    -0.002
355291.726 5655035.158     0.000     0.086
356158.900 5656590.183     0.000    -0.038
355061.329 5656501.958     0.000    -0.114
355617.510 5654358.330     0.000     0.034
355194.965 5655717.822     0.000    -0.044
354187.338 5655380.741     0.000     0.012
356023.940 5654848.512     0.000    -0.006
354281.120 5654483.068     0.000     0.118
355536.068 5655549.837     0.000    -0.076
356142.046 5654379.947     0.000     0.042
355457.499 5654708.016     0.000     0.018
355781.882 5655207.431     0.000    -0.024
354348.677 5655691.442     0.000     0.120
354880.864 5654948.761     0.000     0.004
355725.884 5656131.756     0.000    -0.016
355050.979 5655114.046     0.000     0.016
355727.067 5655960.341     0.000    -0.074
356142.542 5656354.855     0.000     0.022
355260.398 5655750.630     0.000     0.082
355708.034 5655907.445     0.000     0.048
354626.439 5655996.900     0.000     0.066
356052.193 5654930.436     0.000    -0.036
353996.147 5654403.962     0.000     0.022
355318.445 5655378.002     0.000     0.016
353965.318 5655495.914     0.000     0.104
356000.893 5654581.814     0.000     0.010
353953.320 5656430.598     0.000     0.070
355296.344 5655023.448     0.000    -0.006
355255.482 5655601.821     0.000     0.084
356007.502 5655458.486     0.000    -0.112
355991.554 5655451.027     0.000    -0.020
355822.703 5655701.260     0.000     0.014
354329.398 5654837.015     0.000     0.008
354466.601 5655980.735     0.000    -0.012
354700.265 5656663.379     0.000     0.026
354079.290 5655418.048     0.000    -0.106
355338.630 5655451.878     0.000    -0.098
354858.079 5654236.566     0.000    -0.072
355037.867 5656032.271     0.000    -0.016
354518.768 5656039.082     0.000    -0.000
354463.533 5655464.083     0.000     0.016
355986.978 5656198.885     0.000    -0.134
355466.028 5655779.339     0.000     0.074
353925.846 5656541.955     0.000    -0.016
355145.688 5655518.986     0.000    -0.020
354167.135 5655278.428     0.000     0.034
356023.379 5654765.930     0.000    -0.060
355595.655 5656507.129     0.000     0.056
354046.164 5655569.498     0.000    -0.030
354371.554 5654688.819     0.000    -0.092
354308.993 5655190.816     0.000     0.000
354090.683 5655690.910     0.000     0.026
355725.407 5656190.793     0.000     0.084
355741.909 5656184.134     0.000     0.022
354467.319 5656029.157     0.000     0.022
354697.445 5655479.689     0.000    -0.014
355570.340 5656571.480     0.000     0.068
355716.068 5655754.507     0.000     0.072
356007.539 5656395.425     0.000    -0.004
355933.217 5656211.082     0.000    -0.080
355836.202 5656490.240     0.000    -0.056
355946.481 5656450.242     0.000    -0.096
355469.736 5656234.382     0.000     0.136
353916.921 5654239.889     0.000     0.004
354227.182 5656718.009     0.000     0.046
354670.947 5655468.466     0.000     0.112
356178.592 5654329.112     0.000    -0.004
355415.902 5655153.189     0.000    -0.038
354740.140 5655992.172     0.000    -0.040
354797.657 5655802.278     0.000     0.002
356106.964 5655490.664     0.000     0.050
355098.853 5655932.980     0.000    -0.060
353854.366 5654572.828     0.000     0.030
355681.981 5656595.391     0.000    -0.052
353807.876 5656180.177     0.000    -0.030
355044.913 5654589.790     0.000    -0.000
354995.941 5654708.592     0.000    -0.052
354739.904 5654578.137     0.000     0.094
354432.892 5656294.685     0.000    -0.022
353993.749 5654792.885     0.000    -0.078
355761.317 5655538.852     0.000     0.032
353953.861 5654635.741     0.000     0.034
354988.721 5655980.634     0.000     0.024
355114.654 5654261.629     0.000     0.058
354191.994 5655760.116     0.000    -0.034
355881.809 5654892.438     0.000     0.032
355318.967 5655454.263     0.000     0.070
355032.577 5654911.438     0.000    -0.004
355445.624 5656008.972     0.000     0.134
356129.805 5656073.736     0.000    -0.028
354609.906 5656402.611     0.000     0.092
355753.995 5656125.269     0.000     0.004
354169.339 5656362.533     0.000    -0.024
355648.885 5655493.464     0.000    -0.008
354759.403 5656135.901     0.000     0.040
354475.625 5656692.534     0.000    -0.034
355013.827 5656594.536     0.000    -0.060
355744.565 5656307.844     0.000     0.064
354974.028 5655858.854     0.000    -0.002
354710.339 5656610.283     0.000     0.054
355788.887 5656459.720     0.000    -0.088
353911.782 5654342.831     0.000    -0.090
354584.024 5655113.452     0.000    -0.026
355749.895 5655143.041     0.000    -0.060
355612.523 5655709.829     0.000    -0.002
354042.462 5656366.737     0.000    -0.018
355848.510 5655738.808     0.000     0.082
354249.348 5654950.293     0.000     0.056
354990.858 5655071.271     0.000    -0.030
354649.645 5654728.061     0.000    -0.070
355333.610 5654448.233     0.000    -0.096
353934.270 5656730.037     0.000     0.036
355309.697 5655052.486     0.000    -0.016
354703.621 5655197.219     0.000     0.036
354780.867 5655289.137     0.000     0.076
354384.006 5656220.847     0.000    -0.002
354755.742 5654465.251     0.000    -0.104
355744.757 5655777.652     0.000    -0.026
355908.524 5654812.517     0.000    -0.158
353891.865 5654729.981     0.000     0.084
356223.036 5654426.248     0.000    -0.020
354995.366 5656678.687     0.000    -0.174
355516.528 5655305.341     0.000     0.146
355273.304 5654564.864     0.000     0.078
354627.954 5655082.367     0.000     0.110
355304.688 5654667.400     0.000    -0.126
355779.001 5654754.669     0.000    -0.050
354878.971 5654849.316     0.000    -0.018
355347.782 5654597.281     0.000     0.066
354105.412 5656152.851     0.000    -0.024
354318.137 5654579.868     0.000    -0.044
354072.200 5656470.246     0.000    -0.042
354683.563 5656619.957     0.000    -0.038
355337.546 5655508.910     0.000    -0.002
355229.171 5656378.217     0.000    -0.080
355322.907 5655508.166     0.000     0.070
356236.465 5656571.654     0.000     0.052
353762.606 5655107.802     0.000     0.018
354700.803 5655301.055     0.000    -0.036
355341.659 5655956.468     0.000     0.018
353885.008 5655511.985     0.000    -0.008
354637.170 5655327.944     0.000     0.078
355225.046 5655293.888     0.000     0.006
354718.190 5655570.482     0.000    -0.044
354660.781 5655897.124     0.000    -0.044
355846.410 5655853.400     0.000     0.030
355905.977 5655047.795     0.000     0.006
356225.526 5655509.895     0.000    -0.048
355491.400 5655149.980     0.000     0.054
355850.148 5655851.497     0.000     0.052
355763.508 5654713.860     0.000    -0.032
356127.241 5655914.213     0.000     0.078
356124.369 5656720.349     0.000     0.030
353826.974 5655567.045     0.000     0.006
354558.271 5654395.683     0.000    -0.006
355674.717 5656621.129     0.000    -0.052
356241.547 5654548.945     0.000     0.012
355423.861 5655700.921     0.000    -0.046
356216.085 5656538.248     0.000     0.078
356043.374 5656536.336     0.000    -0.092
356000.269 5655704.672     0.000     0.028
354763.062 5656404.032     0.000     0.070
354848.101 5655787.258     0.000     0.092
354987.189 5655839.804     0.000     0.002
355721.274 5655832.871     0.000    -0.050
e
reset
set output 'net_2000_blunders_opa_summary.png'
set grid
set key off
set style fill solid 0.5
set multiplot layout 1, 3 title 'Corrections of the new points - net_2000_blunders.opa; longest: N000972 30.00 mm, N000102 29.99 mm, N000919 29.98 mm' noenhanced
set title 'u of the new points' noenhanced
set xlabel 'u (mm)' noenhanced
set ylabel 'count'
set xtics 10
set xrange [*:*]
set boxwidth 0.95 absolute
set yrange [0:118.3]
unset arrow
unset label
set arrow from -3.5963831, graph 0 to -3.5963831, graph 0.76923077 nohead lw 2 dt 2 lc rgb '#D55E00' front
set arrow from 3.5963831, graph 0 to 3.5963831, graph 0.76923077 nohead lw 2 dt 2 lc rgb '#D55E00' front
set label 'beyond 3 RMS:'."\n".'N000972 30.00 mm'."\n".'N000102 29.99 mm'."\n".'N000919 29.98 mm'."\n".'N001940 29.97 mm'."\n".'N001574 29.95 mm' at graph 0.03, graph 0.97 left front noenhanced tc rgb '#D55E00' font ',9'
set key top right noenhanced
plot '-' using 1:2 with boxes fs solid 0.5 lc rgb '#0072B2' notitle, \
keyentry with lines lw 2 dt 2 lc rgb '#D55E00' title 'RMS 3.60 mm'
-26.025 2
-25.075 0
-24.125 0
-23.175 0
-22.225 0
-21.275 0
-20.325 0
-19.375 0
-18.425 0
-17.475 0
-16.525 1
-15.575 0
-14.625 0
-13.675 0
-12.725 0
-11.775 0
-10.825 0
-9.875 0
-8.925 2
-7.975 0
-7.025 7
-6.075 5
-5.125 17
-4.175 31
-3.225 55
-2.275 60
-1.325 61
-0.375 67
0.575 91
1.525 72
2.475 42
3.425 42
4.375 23
5.325 17
6.275 14
7.225 7
8.175 2
9.125 2
10.075 0
11.025 1
11.975 0
12.925 0
13.875 0
14.825 0
15.775 0
16.725 0
17.675 0
18.625 0
19.575 0
20.525 1
e
set key off
set title 'v of the new points' noenhanced
set xlabel 'v (mm)' noenhanced
set ylabel 'count'
set xtics 10
set xrange [*:*]
set boxwidth 0.88225806 absolute
set yrange [0:93.6]
unset arrow
unset label
set arrow from -3.5654694, graph 0 to -3.5654694, graph 0.76923077 nohead lw 2 dt 2 lc rgb '#D55E00' front
set arrow from 3.5654694, graph 0 to 3.5654694, graph 0.76923077 nohead lw 2 dt 2 lc rgb '#D55E00' front
set key top right noenhanced
plot '-' using 1:2 with boxes fs solid 0.5 lc rgb '#0072B2' notitle, \
keyentry with lines lw 2 dt 2 lc rgb '#D55E00' title 'RMS 3.57 mm'
-24.358871 1
-23.476613 0
-22.594355 0
-21.712097 1
-20.829839 0
-19.947581 0
-19.065323 0
-18.183065 0
-17.300806 0
-16.418548 0
-15.53629 0
-14.654032 1
-13.771774 1
-12.889516 0
-12.007258 0
-11.125 0
-10.242742 0
-9.3604839 0
-8.4782258 1
-7.5959677 3
-6.7137097 5
-5.8314516 13
-4.9491935 12
-4.0669355 28
-3.1846774 36
-2.3024194 40
-1.4201613 61
-0.53790323 72
0.34435484 69
1.2266129 70
2.108871 71
2.991129 53
3.8733871 33
4.7556452 24
5.6379032 13
6.5201613 6
7.4024194 4
8.2846774 2
9.1669355 0
10.049194 0
10.931452 0
11.81371 0
12.695968 0
13.578226 0
14.460484 1
15.342742 0
16.225 0
17.107258 0
17.989516 0
18.871774 0
19.754032 0
20.63629 0
21.518548 0
22.400806 0
23.283065 0
24.165323 0
25.047581 0
25.929839 0
26.812097 0
27.694355 0
28.576613 0
29.458871 1
e
set key off
set title 'w of the new points' noenhanced
set xlabel 'w (mm)' noenhanced
set ylabel 'count'
set xtics 5
set xrange [*:*]
set boxwidth 0.89565217 absolute
set yrange [0:98.8]
unset arrow
unset label
set arrow from -2.9728163, graph 0 to -2.9728163, graph 0.76923077 nohead lw 2 dt 2 lc rgb '#D55E00' front
set arrow from 2.9728163, graph 0 to 2.9728163, graph 0.76923077 nohead lw 2 dt 2 lc rgb '#D55E00' front
set key top right noenhanced
plot '-' using 1:2 with boxes fs solid 0.5 lc rgb '#0072B2' notitle, \
keyentry with lines lw 2 dt 2 lc rgb '#D55E00' title 'RMS 2.97 mm'
-11.052174 1
-10.156522 0
-9.2608696 0
-8.3652174 2
-7.4695652 2
-6.573913 9
-5.6782609 15
-4.7826087 15
-3.8869565 29
-2.9913043 38
-2.0956522 66
-1.2 62
-0.30434783 76
0.59130435 72
1.4869565 71
2.3826087 54
3.2782609 48
4.173913 28
5.0695652 14
5.9652174 10
6.8608696 7
7.7565217 1
8.6521739 2
e
set key off
unset multiplot
