m = a
    b { $n ->
   *[other] x
  [one] y
}
# c
-t = x
n = { $x }
