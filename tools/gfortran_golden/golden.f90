! Prints how gfortran writes and reads values through F, E, D, G, I, A and list-directed
! edits, one case a line, for the golden tables of the engine's text I/O layer:
!   W|kind|format|value|output|      (value: hex bits of a REAL or REAL*8, an integer, a text)
!   R|kind|format|field|result|      (result: hex bits or integer, ERR for bad data)
! Run: gfortran -O0 golden.f90 -o golden && ./golden > ../../testdata/io/gfortran_golden.txt
! Regenerate only on purpose; the tests compare the C++ layer with this output line by line.
program golden
  use, intrinsic :: ieee_arithmetic
  implicit none
  integer, parameter :: nr = 38, nd = 9, ni = 13
  real :: r(nr)
  real(8) :: d(nd)
  integer :: iv(ni)
  character(len=12) :: rf(16), df(9), ifm(7), af(4)
  character(len=8) :: tv(4)
  integer :: i, j

  r = [0.0, -0.0, 1.0, -1.0, 0.125, 0.375, 2.5, 3.5, -0.04, -0.004, 0.5, 0.05, 0.1, &
       0.09999996, 12345.678, 999.9995, 999999.5, 1234567.0, 1.0e10, -1.5e-5, 1.0e-40, &
       3.4e38, 1.0e-30, 123456789.0, 0.3, 2.0/3.0, -2.0/3.0, 100.0, 99.95, 9.995, &
       0.95, -0.5, 1.0e15, 0.0999999, 5.0e-5, 0.0, 0.0, 0.0]
  r(36) = ieee_value(r(36), ieee_positive_inf)
  r(37) = ieee_value(r(37), ieee_negative_inf)
  r(38) = ieee_value(r(38), ieee_quiet_nan)
  d = [1.0d200, 1.0d-200, 1.0d-310, 0.1d0, 2.0d0/3.0d0, -1.0d300, 1.0d15, 0.5d0, -123.456d0]
  iv = [0, 1, -1, 7, 99, -99, 100, -100, 1000, 12345, -12345, 2147483647, -2147483647]
  rf = [character(len=12) :: '(F10.3)', '(F8.0)', '(F5.2)', '(F4.2)', '(F3.2)', '(F6.1)', &
        '(E12.4)', '(E10.4)', '(E9.4)', '(E14.6E3)', '(D12.4)', '(G12.6)', '(G10.3)', &
        '(G14.6E3)', '(G9.2)', '*']
  df = [character(len=12) :: '(F12.3)', '(E12.4)', '(E10.3)', '(E13.4E4)', '(D12.4)', &
        '(G12.6)', '(G14.6E3)', '(F8.1)', '*']
  ifm = [character(len=12) :: '(I1)', '(I3)', '(I5)', '(I5.3)', '(I3.0)', '(I12)', '*']
  af = [character(len=12) :: '(A)', '(A3)', '(A8)', '*']
  tv = [character(len=8) :: 'ab', 'abcdef', 'A1A', ' x y']

  open(10, status='scratch', form='formatted')
  do j = 1, size(rf)
    do i = 1, nr
      rewind(10)
      if (rf(j) == '*') then
        write(10, *) r(i)
      else
        write(10, rf(j)) r(i)
      end if
      call show('W|R|' // trim(rf(j)) // '|' // hex4(r(i)) // '|')
    end do
  end do
  do j = 1, size(df)
    do i = 1, nd
      rewind(10)
      if (df(j) == '*') then
        write(10, *) d(i)
      else
        write(10, df(j)) d(i)
      end if
      call show('W|D|' // trim(df(j)) // '|' // hex8(d(i)) // '|')
    end do
  end do
  do j = 1, size(ifm)
    do i = 1, ni
      rewind(10)
      if (ifm(j) == '*') then
        write(10, *) iv(i)
      else
        write(10, ifm(j)) iv(i)
      end if
      call show('W|I|' // trim(ifm(j)) // '|' // itoa(iv(i)) // '|')
    end do
  end do
  do j = 1, size(af)
    do i = 1, size(tv)
      rewind(10)
      if (af(j) == '*') then
        write(10, *) trim(tv(i))
      else
        write(10, af(j)) trim(tv(i))
      end if
      call show('W|A|' // trim(af(j)) // '|' // trim(tv(i)) // '|')
    end do
  end do
  ! List-directed records of several items: separators between kinds.
  rewind(10); write(10, *) 1.0, 2, 'ab', 1.0e10
  call show('W|L|*|1|')
  rewind(10); write(10, *) 'hello', 'world', 0.1d0
  call show('W|L|*|2|')
  rewind(10); write(10, *) 3, -4, 'x', 2.5, -0.0
  call show('W|L|*|3|')
  ! No line is wrapped, however long.
  rewind(10); write(10, *) (1.5, i = 1, 12), 'text', 12345
  call show('W|L|*|4|')

  call reads()
contains
  subroutine show(prefix)
    character(len=*), intent(in) :: prefix
    character(len=400) :: line
    integer :: n, ios
    rewind(10)
    read(10, '(A)', advance='no', size=n, iostat=ios) line
    write(*, '(A)') prefix // line(1:n) // '|'
  end subroutine

  function hex4(x) result(s)
    real, intent(in) :: x
    character(len=8) :: s
    write(s, '(Z8.8)') transfer(x, 0)
  end function

  function hex8(x) result(s)
    real(8), intent(in) :: x
    character(len=16) :: s
    write(s, '(Z16.16)') transfer(x, 0_8)
  end function

  function itoa(k) result(s)
    integer, intent(in) :: k
    character(len=:), allocatable :: s
    character(len=16) :: b
    write(b, '(I0)') k
    s = trim(b)
  end function

  subroutine reads()
    character(len=8) :: rfield(24), ifield(12), lfield(14)
    character(len=8) :: fmts(3)
    real :: x
    real(8) :: y
    integer :: k, ios, i, j
    rfield = [character(len=8) :: '  12345', ' 1234.5', '   -125', ' 1.5E2', ' 15D+1', &
              ' 2.5-1', '       ', '1 2 . 5', '  .5', '  +7', '  X', ' 1..5', '1E+99', &
              '0.1', '3.5E38', '1e-50', '-0', '  1.0e1', '1.5Q', ' 1E', '   .', '0.3', &
              '1.00001', '16777217']
    ifield = [character(len=8) :: '  X  ', ' 1.5 ', '1-2-3', '  +  ', ' 1E  ', '12 A ', &
              '  1 2', '   -3', '     ', '+0007', '-0', '99999']
    lfield = [character(len=8) :: '1.5', 'X', '''7''', '1e3', '+3', '-0', '1.5D2', &
              '-7e-1', '.5', '5.', 'x', '7', '0.1', '1+5']
    fmts = [character(len=8) :: '(F7.2)', '(F7.0)', '(E7.2)']
    do j = 1, 3
      do i = 1, size(rfield)
        read(rfield(i), fmts(j), iostat=ios) x
        if (ios == 0) then
          write(*, '(A)') 'R|R|' // trim(fmts(j)) // '|' // rfield(i)(1:7) // '|' // hex4(x) // '|'
        else
          write(*, '(A)') 'R|R|' // trim(fmts(j)) // '|' // rfield(i)(1:7) // '|ERR|'
        end if
      end do
    end do
    do i = 1, size(rfield)
      read(rfield(i), '(F7.2)', iostat=ios) y
      if (ios == 0) then
        write(*, '(A)') 'R|D|(F7.2)|' // rfield(i)(1:7) // '|' // hex8(y) // '|'
      else
        write(*, '(A)') 'R|D|(F7.2)|' // rfield(i)(1:7) // '|ERR|'
      end if
    end do
    do i = 1, size(ifield)
      read(ifield(i), '(I5)', iostat=ios) k
      if (ios == 0) then
        write(*, '(A)') 'R|I|(I5)|' // ifield(i)(1:5) // '|' // itoa(k) // '|'
      else
        write(*, '(A)') 'R|I|(I5)|' // ifield(i)(1:5) // '|ERR|'
      end if
    end do
    do i = 1, size(lfield)
      read(lfield(i), *, iostat=ios) k
      if (ios == 0) then
        write(*, '(A)') 'R|I|*|' // trim(lfield(i)) // '|' // itoa(k) // '|'
      else
        write(*, '(A)') 'R|I|*|' // trim(lfield(i)) // '|ERR|'
      end if
      read(lfield(i), *, iostat=ios) x
      if (ios == 0) then
        write(*, '(A)') 'R|R|*|' // trim(lfield(i)) // '|' // hex4(x) // '|'
      else
        write(*, '(A)') 'R|R|*|' // trim(lfield(i)) // '|ERR|'
      end if
    end do
  end subroutine
end program
